/*
 * Sets a run up and applies what was chosen. Loading the run's scene adds the component, which
 * holds the clock and opens the character picker, whose callback builds the set-up screen. Clicks
 * on maps and tiers go straight into their own stores, while curses gather as bits in `lanetler`.
 * Confirm compares the stores with what the scene was built from, and either starts at once or
 * reloads the scene with the curses held in `carried`. Both ways end in Basla, which applies the
 * curses on top of the factors that SahneYuklendi has reset.
 */
#include "endless/screens/sonsuz_lanet_ui.h"

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_karakter_ui.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ekran_cikisi.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace {

using run_screen::fitted;
using SonsuzStat::Kanal;

// The texts stand apart from the effect, so a change to `xp` or `uygula` has to be made in them
// too. An `xp` of 0 means that `uygula` gives the reward itself.
struct Lanet {
    std::string_view ad;
    std::string_view bedel;
    std::string_view odul;
    float xp;  ///< Added to the experience factor.
    void (*uygula)();
};

// Lowers the maximum first and then caps the current health by it: 100 of 100 becomes 60 of 60,
// but 30 of 100 becomes 30 of 60. Does nothing when there is no player health to be found.
void shatterHealth()
{
    if (const Ref<HealthSystem> health = SonsuzYukseltmeler::OyuncuCan()) {
        health->maxHealth -= roundToInt(0.4f * static_cast<float>(health->maxHealth));
        health->currentHealth = std::min(health->currentHealth, health->maxHealth);
        health->UpdatePlayerUI();
    }
}

// Adds to the factor that SahneYuklendi set to 1, so chests pay 1.6 times as much.
void forbidBargaining()
{
    SonsuzYukseltmeler::YenilemeHakki = SonsuzYukseltmeler::YokEtmeHakki = 0;
    SonsuzLanetUI::AltinCarpan += 0.6f;
}

void stiffenTrigger()
{
    SonsuzStat::Ekle(Kanal::Hasar, 0.2f);
    SonsuzStat::Ekle(Kanal::AtisHizi, -0.2f);
}

void huntAlone()
{
    SonsuzStat::Carp(Kanal::Miknatis, 0.7f);
    SonsuzLanetUI::LanetAltinCarpani = 1.4f;
}

// A curse's place here is its bit in `lanetler` and its card's place on the sheet. A ninth would
// need a wider `Curses` and a fifth line of cards, which LanetKarti would centre at 0.02 of the
// sheet's height, mostly below its edge.
constexpr Lanet curses[] = {
    {"CAM BÜNYE", "MAKS CAN %40 AZALIR", "XP +%35", 0.35f, shatterHealth},
    {"KÖR ÖFKE", "SİLAH HASARI -%25", "XP +%30", 0.3f,
     [] { SonsuzStat::Ekle(Kanal::Hasar, -0.25f); }},
    {"KURŞUN AYAK", "HAREKET HIZI -%15", "XP +%20", 0.2f,
     [] { SonsuzStat::Ekle(Kanal::HareketHizi, -0.15f); }},
    {"PAZARLIK YOK", "YENİLEME VE YOK ETME HAKKI SIFIRLANIR", "SANDIK ALTINI +%60", 0,
     forbidBargaining},
    {"DAR ZIHIN", "1 PASİF SLOTU EKSİK BAŞLA", "XP +%25", 0.25f,
     [] { SonsuzLanetUI::StatSlotKisintisi = 1; }},
    {"KIRILGAN", "MODAL SONRASI KORUMA YOK", "XP +%25", 0.25f,
     [] { SonsuzLanetUI::ModalKorumaKapali = true; }},
    {"AĞIR TETİK", "ATIŞ HIZI -%20", "SİLAH HASARI +%20", 0, stiffenTrigger},
    {"YALNIZ KURT", "ÇEKİM YARIÇAPI %30 AZALIR", "ALTIN KAZANIMI +%40", 0, huntAlone},
};

constexpr Color ember{1, 0.62f, 0.35f};
constexpr Color caption{1, 0.95f, 0.9f};
constexpr Color plainRow{0.12f, 0.12f, 0.15f};

// Looked up afresh at each call, because the picker may have changed the selection since the last
// one.
const SonsuzKarakter::Karakter& chosenCharacter()
{
    return SonsuzKarakter::Liste()[SonsuzKarakter::SeciliIndex()];
}

// The map's row and the details panel both take their picture from here, so a locked map is
// blurred in both.
Shared<Sprite> pictureOf(const SonsuzHaritaVeri::Harita& map)
{
    return SonsuzHaritaVeri::Acik(map) ? SonsuzHaritaVeri::Onizleme(map)
                                       : SonsuzHaritaVeri::BulanikOnizleme(map);
}

/// A button that plays the sound of a choice.
ui::Builder<Button> choice(ui::Parent parent, std::string name, Color color)
{
    return ui::button(parent, std::move(name), color).onClick(SonsuzSes::Secim);
}

}  // namespace

// Reads the choices as they are stored now. onStart keeps one such reading and Confirm compares a
// second with it.
SonsuzLanetUI::Choices SonsuzLanetUI::Choices::stored()
{
    return {SonsuzHaritaVeri::SeciliIndex(), SonsuzKat::Secili(), SonsuzKarakter::SeciliIndex()};
}

void SonsuzLanetUI::OtomatikKur()
{
    scenes::followLoads(SahneYuklendi);
}

// Runs at every scene load, not just the run's, because the effects are static and would otherwise
// carry over from one run to the next. `carried` is left alone: it has to outlive the very load
// that Confirm asks for.
void SonsuzLanetUI::SahneYuklendi(const std::string& sahne)
{
    XPCarpan = AltinCarpan = LanetAltinCarpani = 1;
    AktifLanet = StatSlotKisintisi = 0;
    ModalKorumaKapali = false;
    if (sahne == run_screen::sceneName && !findFirst<SonsuzLanetUI>())
        Object::create("SonsuzLanetUI")->add<SonsuzLanetUI>();
}

void SonsuzLanetUI::onStart()
{
    open = this;
    // Taken before the picker can change anything, so it records what this scene was built with.
    builtFrom = Choices::stored();
    ZamanYonetici::Durdur("lanet", true);
    // With no curses handed over this is a fresh set-up. Otherwise the run was confirmed before
    // the reload, and the screen is not built a second time.
    if (!carried) {
        PickCharacter();
        return;
    }
    // Emptying `carried` here makes the next load of the scene start with the picker again.
    lanetler = *std::exchange(carried, std::nullopt);
    // A frame later, when all that the run controller adds has started too.
    after(0, [this] { Basla(); });
}

void SonsuzLanetUI::onUpdate()
{
    Yerlestir();
    // The back key steps out as the player came in: from the curses to the set-up, and from the
    // set-up to the main menu, where nothing of the run has begun.
    if (!kok || std::exchange(yeniKuruldu, false) || !input::backPressed() ||
        EkranCikisi::SecildiMi(kok))
        return;
    SonsuzSes::Secim();
    if (lanetPanel && lanetPanel->isActiveSelf())
        lanetPanel->setActive(false);
    else
        scenes::load("MainMenu");
}

// Covers the ways out that do not pass through Basla, such as the back key or a reload. After
// Basla the hold has been released already and this repeats it.
void SonsuzLanetUI::onDestroy()
{
    ZamanYonetici::Durdur("lanet", false);
}

void SonsuzLanetUI::PickCharacter()
{
    // Two fingers may confirm the run and ask for another character in one frame: whichever
    // came first has its way.
    if (open != this)
        return;
    // With `kok` empty, onUpdate ignores the back key while the picker is open. The curses taken
    // so far stay in `lanetler` and show again on the rebuilt screen.
    destroy(std::exchange(kok, {}));
    // The picker may outlast this component, so the callback holds a reference and checks it
    // before building.
    SonsuzKarakterUI::Ac([self = Ref(this)] {
        if (self)
            self->EkranKur();
    });
}

// Builds the whole screen anew each time the picker closes. The refreshing calls come last, since
// they write to labels and rows that the steps before them create.
void SonsuzLanetUI::EkranKur()
{
    kok = run_screen::overlay("LanetEkrani", 3500, this).touchable();
    // Makes the next onUpdate skip its look at the back key, so one press cannot both close the
    // picker and leave this screen.
    yeniKuruldu = true;
    ui::image(kok, "Panel", {0.02f, 0.01f, 0.02f}).stretch();
    run_screen::HudGizle(true);
    hBakilan = SonsuzHaritaVeri::SeciliIndex();

    const auto left = ui::image(kok, "Panel", {0.06f, 0.06f, 0.08f, 0.95f});
    const auto right = ui::image(kok, "Panel", {0.07f, 0.07f, 0.09f, 0.96f});
    haritaPaneli = left.object();
    ayrintiPaneli = right.object();
    // Forgets the shape found for the previous screen, so that Yerlestir places these new panels
    // even if the window has not changed.
    dik.reset();
    Yerlestir();
    run_screen::row(fitted(left, Dil::T("HARİTA SEÇİMİ"), 30, 16, {0.92f, 0.9f, 0.86f}), 14, 44);
    hSatirArka.clear();
    for (int i = 0; i < countOf(SonsuzHaritaVeri::Liste()); ++i)
        HaritaSatiri(left, i);

    BuildCharacterStrip(right);
    BuildMapDetails(right);
    BuildTierRow(right);
    LanetPaneliKur(right);
    const auto confirm =
        ui::button(right, "BaslaBtn", {0.16f, 0.42f, 0.7f}).span({0.2f, 0.04f}, {0.8f, 0.135f});
    confirm.onClick(this, [this] { Confirm(); });
    fitted(confirm, Dil::T("ONAYLA"), 30, 16, caption).stretch();

    // The three calls fill in texts and colours that were left blank above, from the curses, the
    // map and the tier as they stand.
    LanetSayaciYenile();
    HaritaYenile();
    KatYenile();
}

// Called every frame, but goes on only when fitShape reports a shape to lay out, after which `dik`
// holds a value. The cards follow, as their size depends on it.
void SonsuzLanetUI::Yerlestir()
{
    if (!run_screen::fitShape(kok, dik))
        return;
    run_screen::standPanels(haritaPaneli, ayrintiPaneli, *dik, 0.1f, 0.92f);
    KartlariBoyutla();
}

/// At most as wide as two fit side by side. On an upright window, whose sheet is half as tall
/// again as it is wide, they also grow taller, to fill their share of its height with larger
/// letters rather than leave gaps between them.
void SonsuzLanetUI::KartlariBoyutla()
{
    // The first layout in EkranKur comes before the sheet exists; LanetPaneliKur calls this again
    // once its cards are there.
    if (!lanetPanel)
        return;
    const Ref<UiRect> sheet = lanetPanel->get<UiRect>();
    constexpr float widest = 680;
    constexpr float height = 138;
    constexpr float uprightShare = 0.15f;
    // Card centres are 0.46 of the sheet apart, so 0.44 leaves a gap between two. A sheet 1000
    // wide gives cards of 440, and one 1600 wide would give 704, which is cut to 680.
    const float width = std::min(widest, 0.44f * sheet->width());
    // Lines of cards are 0.185 of the sheet apart, so a share of 0.15 keeps them clear of each
    // other. On an upright sheet 1500 tall a card is 225 tall; on one of 900 the share is 135 and
    // 138 holds.
    const float tall =
        dik.value_or(false) ? std::max(height, uprightShare * sheet->height()) : height;
    for (const Ref<UiRect>& card : lanetKartlari)
        ui::edit(card).size(width, tall);
}

void SonsuzLanetUI::HaritaSatiri(Ref<Object> panel, int index)
{
    const SonsuzHaritaVeri::Harita& map = SonsuzHaritaVeri::Liste()[index];
    const bool isOpen = SonsuzHaritaVeri::Acik(map);
    // Rows are 0.155 tall and 0.175 apart. The fifth, index 4, spans 0.015 to 0.17 of the panel,
    // so a sixth would fall below its edge.
    const float top = 0.87f - 0.175f * static_cast<float>(index);
    const auto row = choice(panel, fmt::format("H{}", index), plainRow)
                         .span({0.04f, top - 0.155f}, {0.96f, top});
    // Pushed in the order of the maps, because HaritaYenile finds a row by its map's index.
    hSatirArka.push_back(row);

    ui::image(row, "On", pictureOf(map), Color::grey(isOpen ? 1 : 0.12f))
        .span({0.02f, 0.1f}, {0.3f, 0.9f})
        .keepAspect();
    fitted(row, map.ad, 22, 12, isOpen ? Color{0.94f, 0.92f, 0.88f} : Color{0.45f, 0.43f, 0.42f})
        .span({0.33f, 0.48f}, {0.98f, 0.92f})
        .align(ui::left);
    fitted(row, isOpen ? "" : Dil::T("KİLİTLİ"), 16, 10, {0.55f, 0.45f, 0.4f})
        .span({0.33f, 0.1f}, {0.98f, 0.46f})
        .align(ui::left);
    // A locked map can be clicked too: its details then show how it is unlocked. HaritaYenile
    // reads the selection back from the store instead of taking the clicked row for it.
    row.onClick(this, [this, index] {
        hBakilan = index;
        SonsuzHaritaVeri::SetSeciliIndex(index);
        HaritaYenile();
    });
}

void SonsuzLanetUI::BuildCharacterStrip(Ref<Object> panel)
{
    const SonsuzKarakter::Karakter& character = chosenCharacter();
    const auto strip = ui::image(panel, "KarakterSerit", {0.07f, 0.06f, 0.09f, 0.8f})
                           .span({0.03f, 0.845f}, {0.97f, 0.955f});
    ui::image(strip, "Panel", character.renk).span({0, 0}, {0.01f, 1});
    ui::image(strip, "Portre", SonsuzKarakter::Portre(&character))
        .span({0.02f, 0.08f}, {0.115f, 0.92f})
        .keepAspect();
    fitted(strip, character.Ad(), 22, 12, character.renk)
        .span({0.13f, 0.48f}, {0.66f, 0.94f})
        .align(ui::bottomLeft);
    fitted(strip, Dil::T(character.silah), 16, 10, {0.72f, 0.68f, 0.62f})
        .span({0.13f, 0.08f}, {0.66f, 0.46f})
        .align(ui::topLeft);
    // Shown here, a weapon unlocked in an earlier run is no longer news.
    SonsuzSilahGorev::BildirimTemizle(character.silah);

    const auto change =
        choice(strip, "Degistir", {0.16f, 0.3f, 0.48f, 0.92f}).span({0.68f, 0.14f}, {0.98f, 0.86f});
    change.onClick(this, [this] { PickCharacter(); });
    fitted(change, Dil::T("KARAKTER DEĞİŞTİR"), 19, 10, {1, 0.94f, 0.88f}).stretch(8, 4);
}

// Only makes the empty elements; HaritaYenile fills them for the map being looked at.
void SonsuzLanetUI::BuildMapDetails(Ref<Object> panel)
{
    hDetayOnizleme = ui::image(panel, "Onizleme").span({0.05f, 0.63f}, {0.28f, 0.8f}).keepAspect();
    hDetayAd = fitted(panel, "", 32, 16).span({0.31f, 0.72f}, {0.97f, 0.81f}).align(ui::left);
    hDetayAciklama = fitted(panel, "", 18, 10, {0.66f, 0.63f, 0.6f})
                         .span({0.31f, 0.6f}, {0.97f, 0.72f})
                         .align(ui::topLeft);
    hDetayKilit =
        fitted(panel, "", 20, 10, ember).span({0.05f, 0.52f}, {0.97f, 0.6f}).align(ui::left);
}

void SonsuzLanetUI::BuildTierRow(Ref<Object> panel)
{
    const auto row = ui::image(panel, "KatSecici", {0.09f, 0.05f, 0.05f, 0.85f})
                         .span({0.05f, 0.315f}, {0.95f, 0.485f});
    run_screen::row(fitted(row, Dil::T("ZORLUK KADEMESİ"), 18, 10, {0.58f, 0.54f, 0.5f}), 4, 24);
    for (const int step : {-1, 1}) {
        // The arrows span 0.015 to 0.115 and 0.885 to 0.985, the same distance from either edge.
        const float x = step < 0 ? 0.015f : 0.885f;
        const auto arrow = choice(row, fmt::format("KatOk_{}", step), {0.22f, 0.13f, 0.13f, 0.95f})
                               .span({x, 0.16f}, {x + 0.1f, 0.84f});
        run_screen::text(arrow, step < 0 ? "<" : ">", 28, {1, 0.85f, 0.7f}).stretch();
        arrow.onClick(this, [this, step] {
            // No range check is made here: from tier 0 the left arrow asks for -1. KatYenile shows
            // whichever tier is stored afterwards.
            SonsuzKat::SetSecili(SonsuzKat::Secili() + step);
            KatYenile();
        });
    }
    // One line that shrinks: a wrapped name leaves its floor's number alone beneath it.
    katYazi = fitted(row, "", 38, 18, ember).noWrap().span({0.14f, 0.4f}, {0.86f, 0.8f});
    // Clear of the arrows, on one line that shrinks: a longer translation would wrap beneath them.
    katBilgi = run_screen::text(row, "", 17).bestFit(9).span({0.13f, 0.04f}, {0.87f, 0.36f});
}

void SonsuzLanetUI::LanetPaneliKur(Ref<Object> panel)
{
    // A child of the root and not of `panel`, so that it can cover both panels. It starts hidden,
    // and the cards are built on it just once for each screen.
    const Ref<Object> sheet = ui::image(kok, "LanetPanel", {0.03f, 0.02f, 0.035f})
                                  .span({0.06f, 0.06f}, {0.94f, 0.94f})
                                  .hidden();
    lanetPanel = sheet;
    fitted(sheet, Dil::T("LANETLER - İSTEĞE BAĞLI, ZORLUK KARŞILIĞI ÖDÜL"), 24, 12,
           {0.72f, 0.62f, 0.58f})
        .span({0.02f, 0.925f}, {0.78f, 0.99f});
    const auto close =
        choice(sheet, "Kapat", {0.18f, 0.3f, 0.2f, 0.95f}).span({0.8f, 0.925f}, {0.985f, 0.99f});
    close.onClick([sheet] { sheet->setActive(false); });
    // The table gives "TAMAM" as the shop's "maxed"; here it closes the sheet.
    fitted(close, Dil::M("TAMAM", "DONE", "LISTO"), 26, 14, caption).stretch();
    lanetKartlari.clear();
    for (int i = 0; i < countOf(curses); ++i)
        LanetKarti(sheet, i);
    KartlariBoyutla();

    const auto opener = choice(panel, "LanetButon", {0.26f, 0.1f, 0.13f, 0.92f})
                            .span({0.05f, 0.165f}, {0.95f, 0.28f});
    // Toggles the sheet. On opening it is moved behind its siblings in order, which draws it over
    // them.
    opener.onClick([sheet] {
        sheet->setActive(!sheet->isActiveSelf());
        if (sheet->isActiveSelf())
            sheet->moveToLastSibling();
    });
    lanetButonYazi = fitted(opener, "", 26, 12).stretch(8, 4);
}

void SonsuzLanetUI::LanetKarti(Ref<Object> panel, int index)
{
    const Lanet& curse = curses[index];
    const int line = index / 2;
    const Vec2 place{index % 2 == 0 ? 0.27f : 0.73f, 0.76f - 0.185f * static_cast<float>(line)};
    const auto card = choice(panel, "Lanet_" + std::string(curse.ad), colors::white).anchor(place);
    lanetKartlari.push_back(card.rect());

    // On one line, which a taller card would otherwise give two.
    fitted(card, Dil::T(curse.ad), 30, 16, {0.95f, 0.55f, 0.6f})
        .noWrap()
        .span({0.03f, 0.62f}, {0.8f, 0.97f})
        .align(ui::left);
    fitted(card, Dil::T(curse.bedel), 21, 12, {0.75f, 0.5f, 0.45f})
        .span({0.03f, 0.33f}, {0.97f, 0.6f})
        .align(ui::left);
    fitted(card, Dil::T("ÖDÜL: ") + Dil::T(curse.odul), 22, 13, {0.45f, 0.9f, 0.5f})
        .span({0.03f, 0.05f}, {0.97f, 0.32f})
        .align(ui::left);
    const auto mark =
        run_screen::text(card, "", 40, {0.95f, 0.3f, 0.35f}).span({0.82f, 0.55f}, {0.98f, 0.97f});

    // Captures its elements by value, as it is called from clicks long after this method has
    // returned.
    const auto redraw = [this, index, card, mark] {
        card.color(lanetler[index] ? Color{0.3f, 0.07f, 0.1f, 0.98f}
                                   : Color{0.08f, 0.06f, 0.08f, 0.96f});
        mark.text(lanetler[index] ? "X" : "");
    };
    // Shows the curse as taken from the start if it was chosen before a change of character.
    redraw();
    card.onClick(this, [this, index, redraw] {
        lanetler.flip(index);
        redraw();
        LanetSayaciYenile();
    });
}

void SonsuzLanetUI::HaritaYenile() const
{
    for (const Ref<Image>& row : hSatirArka)
        row->color = plainRow;
    // The row looked at is painted before the selected one, so where they are the same row the
    // selected colour wins.
    hSatirArka[hBakilan]->color = {0.2f, 0.2f, 0.24f};
    hSatirArka[SonsuzHaritaVeri::SeciliIndex()]->color = {0.16f, 0.3f, 0.48f};

    const SonsuzHaritaVeri::Harita& map = SonsuzHaritaVeri::Liste()[hBakilan];
    const bool isOpen = SonsuzHaritaVeri::Acik(map);
    hDetayOnizleme->sprite = pictureOf(map);
    hDetayAd->text = isOpen ? map.ad : Dil::T("KİLİTLİ");
    hDetayAd->color = isOpen ? map.vurgu : Color{0.55f, 0.52f, 0.5f};
    hDetayAciklama->text = isOpen ? map.aciklama : "";
    hDetayKilit->text = isOpen ? "" : map.kilitMetin;
}

// The hint about opening a tier goes first, as long as none is open. The percentages are worked
// out here, 25 and 20 for each tier, so tier 2 reads +50 and +40; they do not follow a change made
// elsewhere.
void SonsuzLanetUI::KatYenile() const
{
    const int tier = SonsuzKat::Secili();
    const int altars = SonsuzKat::SunakSayisi(tier);
    katYazi->text = SonsuzKat::Ad(tier);
    katBilgi->color = tier == 0 ? Color{0.55f, 0.52f, 0.48f} : Color{0.95f, 0.62f, 0.38f};
    if (SonsuzKat::AcikKat() == 0)
        katBilgi->text = Dil::T("{0} DAKİKAYA ULAŞ - YENİ KAT AÇILIR", 15);
    else if (tier == 0)
        katBilgi->text = Dil::T("BAŞLANGIÇ KADEMESİ - SUNAK {0}", altars);
    else
        katBilgi->text =
            Dil::T("DÜŞMAN +%{0}  SUNAK {1}  ALTIN +%{2}", 25 * tier, altars, 20 * tier);
}

void SonsuzLanetUI::LanetSayaciYenile() const
{
    lanetButonYazi->text = lanetler.any() ? Dil::T("LANETLER   {0} SEÇİLİ", lanetler.count())
                                          : Dil::T("LANETLER   (İSTEĞE BAĞLI)");
    lanetButonYazi->color = lanetler.any() ? Color{1, 0.55f, 0.45f} : Color{0.78f, 0.62f, 0.58f};
}

// Applies no curse before a reload, because SahneYuklendi would reset its effects. Picking another
// map and then the first one again counts as no change and starts at once.
void SonsuzLanetUI::Confirm()
{
    if (!EkranCikisi::Sec(kok))
        return;
    if (Choices::stored() == builtFrom)
        Basla();
    else if (scenes::load(run_screen::sceneName))
        carried = lanetler;
}

void SonsuzLanetUI::Basla()
{
    // Two fingers may confirm in one frame.
    if (!std::exchange(open, {}))
        return;

    // A character without a weapon leaves the stored choice and the run's starting weapon as they
    // are.
    if (const std::string_view gun = chosenCharacter().silah; !gun.empty()) {
        SonsuzSilahGorev::SetSecilenSilah(gun);
        if (SonsuzMod::Instance)
            SonsuzMod::Instance->BaslangicSilahiniUygula(gun);
    }
    // Experience bonuses add up and do not multiply: 0.35 and 0.3 taken together make the factor
    // 1.65.
    for (int i = 0; i < countOf(curses); ++i) {
        if (lanetler[i]) {
            curses[i].uygula();
            XPCarpan += curses[i].xp;
            ++AktifLanet;
        }
    }

    // Undoes what EkranKur hid. After a reload that method has not run in this scene, but the call
    // is made all the same.
    run_screen::HudGizle(false);
    ZamanYonetici::Durdur("lanet", false);
    // Every run begins with one upgrade.
    if (SonsuzSeviye::Instance)
        ++SonsuzSeviye::Instance->bekleyenKart;
    if (SonsuzKartUI::Instance)
        SonsuzKartUI::Instance->Ac();
    destroy(object());
}
