#include "endless/screens/sonsuz_kosu_ozeti.h"

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_hedef.h"
#include "hud/ekran_cikisi.h"
#include "hud/kanvas_olcegi.h"
#include "online/analitik.h"
#include "online/reklam_yoneticisi.h"
#include "online/sonsuz_paylasim.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/scene/resources.h"
#include "platform/ui/canvas.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zaman_yonetici.h"

namespace {

using run_screen::fitted;
using run_screen::row;
using SonsuzIstatistik::Kaynak;
using SonsuzIstatistik::Kisa;

constexpr Color captionGrey{0.6f, 0.63f, 0.66f};
constexpr Color amber{1, 0.82f, 0.42f};
constexpr Color ice{0.62f, 0.88f, 1};

constexpr int mostSources = 14;
constexpr int mostEnemyTypes = 16;
constexpr int iconsPerRow = 6;
constexpr float figurePitch = 42;
constexpr float buttonStripWidth = 590;
/// How far above the summary panel's bottom edge the buttons' and the next goal's tops stand.
constexpr float buttonsTop = 32 + 68;
constexpr float goalTop = 118 + 132;
/// The least room between the icon strip and what stands at the panel's foot.
constexpr float contentGap = 24;
/// The summary's column as laid out side by side.
constexpr float columnWidth = 1920 * 0.31f;
/// The damage and the hunted lists as laid out side by side.
constexpr float listWidth = 1920 * 0.3f;
/// Where the lists' rows begin below their panel's top, and how far apart they stand.
constexpr float sourcesTop = 96;
constexpr float sourcePitch = 44;
constexpr float huntedTop = 70;
constexpr float huntedPitch = 46;

/// The height that a list of `rows` takes, from its panel's top to a margin below its last row;
/// an empty list says so on one row.
float listHeight(float top, float pitch, int rows)
{
    return top + pitch * static_cast<float>(std::max(rows, 1)) + 6;
}

int runLevel(int fallback)
{
    return SonsuzSeviye::Instance ? SonsuzSeviye::Instance->seviye : fallback;
}

void Sutun(ui::Parent parent, std::string_view content, float from, float to, Vec2 alignment,
           int size, Color color)
{
    fitted(parent, content, size, 11, color).span({from, 0}, {to, 1}).align(alignment).truncate();
}

Ref<Object> Panel(ui::Parent screen, std::string name, float from, float width,
                  std::string_view title)
{
    const auto panel = ui::image(screen, std::move(name), {0.06f, 0.11f, 0.09f, 0.96f})
                           .span({from, 0.06f}, {from + width, 0.94f});
    row(fitted(panel, Dil::T(title), 30, 16, {0.85f, 0.92f, 0.8f}).bold(), 14, 40);
    return panel;
}

Ref<Object> listRow(Ref<Object> panel, int index, float top, float pitch)
{
    const Color shade =
        index % 2 == 0 ? Color{0.1f, 0.14f, 0.12f, 0.85f} : Color{0.07f, 0.1f, 0.09f, 0.85f};
    return row(ui::image(panel, "Satir", shade), top + pitch * static_cast<float>(index), pitch - 6,
               8);
}

void sayEmpty(Ref<Object> panel, std::string_view message)
{
    Sutun(panel, Dil::T(message), 0.05f, 0.95f, ui::center, 18, Color::grey(0.5f));
}

/// One of the run's figures. Returns the label of its value.
Ref<Label> Satir(Ref<Object> panel, std::string_view name, std::string_view value, float y,
                 Color color)
{
    const auto line = row(ui::node(panel, "Satir"), y, 24, 12);
    const Ref<Label> valueLabel = run_screen::text(line, value, 26, color).bold();
    run_screen::share(line, run_screen::text(line, Dil::T(name), 20, {0.62f, 0.65f, 0.68f}),
                      valueLabel);
    return valueLabel;
}

/// The statistics know a hand weapon only by its name in capitals.
const WeaponData* handWeapon(const Kaynak& source)
{
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    if (source.id != SonsuzIstatistik::ElSilahi || !guns)
        return nullptr;
    const auto found = std::ranges::find_if(guns->weapons, [&](const WeaponData& gun) {
        return text::equalsIgnoreCase(gun.weaponName, source.ad);
    });
    return found != guns->weapons.end() ? &*found : nullptr;
}

void addSource(Ref<Object> line, const Kaynak& source)
{
    const WeaponData* gun = handWeapon(source);
    const bool byHand = source.id == SonsuzIstatistik::ElSilahi;
    const auto icon =
        byHand ? SonsuzKosuOzeti::SilahIkonu(gun ? std::string_view(gun->weaponName) : source.ad)
               : SonsuzOtoIkon::Al(source.id);
    if (icon)
        ui::image(line, "Ikon", icon).pin(ui::left).at(8, 0).size(30, 30).keepAspect();

    const int level = !byHand ? source.Seviye()
                      : gun   ? std::max(1, SonsuzSilahSeviye::Seviye(gun->weaponName))
                              : 1;
    const float perSecond =
        static_cast<float>(source.toplamHasar) / std::max(1.0f, SonsuzIstatistik::Sure());
    Sutun(line, Dil::T(source.ad), 0.11f, 0.52f, ui::left, 17, colors::white);
    Sutun(line, std::to_string(level), 0.53f, 0.63f, ui::center, 17, {0.85f, 0.88f, 0.9f});
    Sutun(line, Kisa(source.toplamHasar), 0.63f, 0.8f, ui::right, 17, amber);
    Sutun(line, Kisa(static_cast<long long>(perSecond)), 0.8f, 0.97f, ui::right, 17, ice);
}

void HasarPaneli(Ref<Object> panel)
{
    const auto header = row(ui::node(panel, "BaslikSatiri"), 62, 26);
    Sutun(header, Dil::T("KAYNAK"), 0.04f, 0.52f, ui::left, 16, captionGrey);
    Sutun(header, Dil::T("LVL"), 0.53f, 0.63f, ui::center, 16, captionGrey);
    Sutun(header, Dil::T("DMG"), 0.63f, 0.8f, ui::right, 16, captionGrey);
    Sutun(header, "DPS", 0.8f, 0.97f, ui::right, 16, captionGrey);

    const std::vector<Kaynak> sources = SonsuzIstatistik::SiraliKaynaklar();
    for (int i = 0; i < std::min(countOf(sources), mostSources); ++i)
        addSource(listRow(panel, i, sourcesTop, sourcePitch), sources[i]);
    if (sources.empty())
        sayEmpty(panel, "HİÇ HASAR KAYDEDİLMEDİ");
}

void AvPaneli(Ref<Object> panel)
{
    const auto hunted = SonsuzIstatistik::SiraliDusmanlar();
    for (int i = 0; i < std::min(countOf(hunted), mostEnemyTypes); ++i) {
        const auto& [type, kills] = hunted[i];
        const Ref<Object> line = listRow(panel, i, huntedTop, huntedPitch);
        if (const auto icon =
                resources::load<Sprite>("DusmanIkon/" + run_screen::resourceName(type)))
            ui::image(line, "DusmanIkon", icon).pin(ui::left).at(10, 0).size(40, 38).keepAspect();
        else
            Sutun(line, SonsuzKosuOzeti::Guzellestir(type), 0.05f, 0.7f, ui::left, 17,
                  colors::white);
        Sutun(line, fmt::format("x{}", kills), 0.72f, 0.95f, ui::right, 19, amber);
    }
    if (hunted.empty())
        sayEmpty(panel, "HİÇ DÜŞMAN ÖLDÜRÜLMEDİ");
}

/// Returns the distance from the panel's top to the strip's bottom.
float IkonSeridi(Ref<Object> panel, float top)
{
    std::vector<std::string_view> taken;
    for (const SonsuzOtoSilah::Tanim& weapon : SonsuzOtoSilah::Tumu()) {
        if (SonsuzOtoSilah::Seviye(weapon.id) > 0)
            taken.emplace_back(weapon.id);
    }
    for (int i = 0; i < countOf(taken); ++i) {
        const int line = i / iconsPerRow;
        const int inLine = std::min(iconsPerRow, countOf(taken) - line * iconsPerRow);
        const Vec2 place(50 * (i % iconsPerRow) - 25 * (inLine - 1), -50 * line);
        const auto icon = ui::image(panel, "Ikon", SonsuzOtoIkon::Al(taken[i]))
                              .pin(ui::top)
                              .at(place - Vec2(0, top))
                              .size(44, 44)
                              .keepAspect();
        run_screen::text(icon, std::to_string(SonsuzOtoSilah::Seviye(taken[i])), 14,
                         {1, 0.84f, 0.34f})
            .bold()
            .pin(ui::bottomRight)
            .size(20, 18);
    }
    const int lines = (countOf(taken) + iconsPerRow - 1) / iconsPerRow;
    return top + (lines > 0 ? 50.0f * static_cast<float>(lines) - 6 : 0);
}

void SonrakiHedefKutusu(Ref<Object> panel, const SonsuzHedef::Hedef& goal)
{
    const auto footer = [](ui::Builder<Image> element, float bottom, float height) {
        return element.anchors(ui::bottomLeft, ui::bottomRight)
            .pivot(ui::bottom)
            .at(0, bottom)
            .size(-24, height);
    };
    const auto box =
        footer(ui::image(panel, "SonrakiHedef", {0.1f, 0.15f, 0.13f, 0.95f}), 118, 132);
    row(run_screen::text(box, Dil::T("SONRAKİ HEDEF"), 18, captionGrey), 6, 22, 8);
    if (goal.ikon)
        ui::image(box, "Ikon", goal.ikon).pin(ui::left).at(12, -6).size(46, 46).keepAspect();

    const auto words =
        ui::node(box, "Metinler").stretch().offsets({goal.ikon ? 74 : 18, 0}, {-6, 0});
    row(fitted(words, goal.baslik, 21, 13, {1, 0.86f, 0.45f}).bold().align(ui::left), 30, 26);
    row(fitted(words, goal.aciklama, 15, 8, {0.66f, 0.7f, 0.68f}).align(ui::topLeft), 56, 34);

    const auto bar = footer(ui::image(box, "CubukArka", {0.04f, 0.06f, 0.05f, 0.95f}), 10, 20);
    ui::image(bar, "CubukDolgu", {0.35f, 0.85f, 0.45f, 0.95f}).stretch(2).filled(goal.oran);
    run_screen::text(bar, goal.sayac, 14, {0.95f, 1, 0.95f}).stretch();
}

void reportRun(const SonsuzMod& run)
{
    Analitik::Olay("sonsuz_kosu_bitti", "sure_sn", floorToInt(run.Sure), "kill", run.KillSayisi,
                   "kat", SonsuzKat::Aktif() + 1, "harita", SonsuzHaritaVeri::Secili().id, "kasa",
                   SonsuzKese::AcilanKasa(), "seviye", runLevel(0));
}

}  // namespace

void SonsuzKosuOzeti::Goster()
{
    if (AcikMi())
        return;
    if (SonsuzMod::Instance)
        reportRun(*SonsuzMod::Instance);
    ornek = Object::create("SonsuzKosuOzeti")->add<SonsuzKosuOzeti>();
    ornek->Kur();
}

std::string SonsuzKosuOzeti::Guzellestir(std::string_view key)
{
    constexpr std::size_t longestPrefix = 3;
    if (key.empty())
        return "?";
    if (const std::size_t prefix = key.find('_'); prefix <= longestPrefix)
        key.remove_prefix(prefix + 1);

    // A capital starts a word only after a small letter or a digit, so that a shown name such as
    // HELL'S or a hyphened one keeps its own spelling.
    const auto endsWord = [](char32_t before) {
        return (text::isLetter(before) && !text::isUpper(before)) || text::isDigit(before);
    };
    std::u32string words;
    for (const char32_t character : text::decode(key)) {
        if (!words.empty() && text::isUpper(character) && endsWord(words.back()))
            words += U' ';
        words += character == U'_' ? U' ' : character;
    }
    return text::toUpper(text::encode(words));
}

Shared<Sprite> SonsuzKosuOzeti::SilahIkonu(std::string_view ad)
{
    if (ad.empty())
        return nullptr;
    std::u32string key;
    for (const char32_t character : text::decode(ad)) {
        if (text::isLetterOrDigit(character))
            key += character;
        else if (character == U'_' || character == U' ')
            key += U'_';
    }
    if (Shared<Sprite> icon = resources::load<Sprite>("SilahIkon/" + text::encode(key)))
        return icon;
    std::erase(key, U'_');
    return resources::load<Sprite>("SilahIkon/" + text::encode(key));
}

void SonsuzKosuOzeti::Kur()
{
    ZamanYonetici::Durdur(DurdurmaSebebi, true);
    const auto screen = run_screen::overlay("KosuOzetiEkrani", 4000).touchable();
    ekran = screen;
    ui::image(screen, "Zemin", {0.02f, 0.03f, 0.04f, 0.95f}).stretch();
    hasarPaneli = Panel(screen, "HasarPanel", 0.02f, 0.3f, "HASAR");
    HasarPaneli(hasarPaneli);
    ozetPaneli = Panel(screen, "OzetPanel", 0.345f, 0.31f, "ÖZET");
    ozetSutunu = ui::node(ozetPaneli, "Sutun").stretch().object();
    OzetPaneli(ozetSutunu);
    avPaneli = Panel(screen, "AvPanel", 0.685f, 0.3f, "AVLANANLAR");
    AvPaneli(avPaneli);
    hasarYuksekligi = listHeight(sourcesTop, sourcePitch,
                                 std::min(countOf(SonsuzIstatistik::Kaynaklar()), mostSources));
    avYuksekligi =
        listHeight(huntedTop, huntedPitch,
                   std::min(countOf(SonsuzIstatistik::SiraliDusmanlar()), mostEnemyTypes));
    Yerlestir();
}

/// Side by side, the three panels fit a landscape window down to 5:4, and narrower ones with the
/// screen scaled to its width. On a window taller than wide that leaves every letter small, with
/// most of each panel's height empty: there the summary stands across the upper part, and the
/// damage and the hunted side by side beneath it, on a canvas laid out for an upright phone.
void SonsuzKosuOzeti::Yerlestir()
{
    if (!run_screen::fitShape(ekran, dikYerlesim)) {
        if (dikYerlesim == true) {
            BuyutSutun();
            DikListeler();
        }
        return;
    }
    const bool dik = *dikYerlesim;
    const auto yer = [](const Ref<Object>& panel, Vec2 from, Vec2 to) {
        ui::edit(panel->get<UiRect>()).span(from, to);
    };
    if (dik) {
        // The lists keep the room of their longest: sixteen of the hunted take 800 of the
        // 1920 units that an upright canvas is at least high.
        yer(ozetPaneli, {0.03f, 0.47f}, {0.97f, 0.98f});
        BuyutSutun();
        DikListeler();
    } else {
        // As they were built, to the last bit.
        yer(hasarPaneli, {0.02f, 0.06f}, {0.02f + 0.3f, 0.94f});
        yer(ozetPaneli, {0.345f, 0.06f}, {0.345f + 0.31f, 0.94f});
        ui::edit(ozetSutunu->get<UiRect>()).stretch().scale(1);
        yer(avPaneli, {0.685f, 0.06f}, {0.685f + 0.3f, 0.94f});
        for (const Ref<Object>& list : {hasarPaneli, avPaneli})
            ui::edit(list->get<UiRect>()).scale(1);
    }
    // On a screen narrower than 16:9 the three buttons shrink together, to stay inside the panel.
    if (butonlar) {
        const float genislik = ozetSutunu->get<UiRect>()->width();
        ui::edit(butonlar->get<UiRect>()).scale(std::min(1.0f, genislik / buttonStripWidth));
    }
}

SonsuzKosuOzeti::ListeDuzeni SonsuzKosuOzeti::ListeDuzeniSec(Vec2 alan, float ara, float hasarBoyu,
                                                             float avBoyu)
{
    // Side by side, each list stands in half the width, as built; one above the other, both are
    // drawn larger, as far as the width and their rows together allow.
    const float yanYana = (alan.x - ara) / 2 / listWidth;
    const float ustUste = std::min(alan.x / listWidth, (alan.y - ara) / (hasarBoyu + avBoyu));
    if (ustUste <= yanYana)
        return {.ustUste = false, .olcek = 1};
    return {.ustUste = true, .olcek = ustUste};
}

void SonsuzKosuOzeti::DikListeler()
{
    // Below the summary: from 0.02 to 0.45 of the height, as wide as the summary, with the gap
    // that stands between the panels side by side.
    constexpr Vec2 from{0.03f, 0.02f};
    constexpr Vec2 to{0.97f, 0.45f};
    constexpr float gapShare = 0.02f;
    const Vec2 canvas = ekran->get<UiRect>()->size();
    const Vec2 area = (to - from) * canvas;
    const float gap = gapShare * canvas.x;
    const ListeDuzeni duzen = ListeDuzeniSec(area, gap, hasarYuksekligi, avYuksekligi);
    if (!duzen.ustUste) {
        ui::edit(hasarPaneli->get<UiRect>()).span(from, {0.5f - gapShare / 2, to.y}).scale(1);
        ui::edit(avPaneli->get<UiRect>()).span({0.5f + gapShare / 2, from.y}, to).scale(1);
        return;
    }
    // Each list takes a share of the height as its rows do, and is drawn at the chosen scale:
    // its panel is laid out at its size in the list's own units, and scaled up to fill its room.
    const float height = area.y - gap;
    const float damageHeight = height * hasarYuksekligi / (hasarYuksekligi + avYuksekligi);
    const auto place = [&](const Ref<Object>& panel, float top, float panelHeight) {
        const float s = duzen.olcek;
        ui::edit(panel->get<UiRect>())
            .anchors(ui::bottomLeft, ui::bottomLeft)
            .pivot(ui::topLeft)
            .at(from.x * canvas.x, from.y * canvas.y + top)
            .size(area.x / s, panelHeight / s)
            .scale(s);
    };
    place(hasarPaneli, area.y, damageHeight);
    place(avPaneli, area.y - damageHeight - gap, height - damageHeight);
}

void SonsuzKosuOzeti::BuyutSutun()
{
    // The figures' names and values stay as close as side by side, rather than at the screen's
    // two edges; but the column grows as far as the panel's width and its own content allow, so
    // that its icons and letters read on a phone held upright.
    const Vec2 room = ozetPaneli->get<UiRect>()->size();
    const float grow = std::max(
        1.0f, std::min((room.x - 24) / columnWidth, room.y / std::max(ozetYuksekligi, 1.0f)));
    ui::edit(ozetSutunu->get<UiRect>())
        .pin(ui::center)
        .at(0, 0)
        .size(columnWidth, room.y / grow)
        .scale(grow);
}

void SonsuzKosuOzeti::OzetPaneli(Ref<Object> panel)
{
    int kills = 0;
    for (const auto& [type, count] : SonsuzIstatistik::DusmanOldurmeleri())
        kills += count;
    long long damage = 0;
    for (const Kaynak& source : SonsuzIstatistik::Kaynaklar())
        damage += source.toplamHasar;
    const int level = runLevel(1);

    float y = 80;
    const auto figure = [&](std::string_view name, std::string_view value, Color color) {
        Satir(panel, name, value, std::exchange(y, y + figurePitch), color);
    };
    figure("ÖLDÜRME", text::number(kills, "N0"), amber);
    figure("HAYATTA KALMA", SonsuzIstatistik::SureMetni(SonsuzIstatistik::Sure()), ice);
    figure("SEVİYE", std::to_string(level), {0.72f, 0.95f, 0.62f});
    figure("TOPLAM HASAR", Kisa(damage), {1, 0.62f, 0.42f});
    y = AddGold(panel, y) + 20;

    row(run_screen::text(panel, Dil::T("YÜKSELTMELER"), 20, captionGrey), y, 24);
    const float stripBottom = IkonSeridi(panel, y + 30);
    float footer = buttonsTop;
    if (const auto goal = SonsuzHedef::Sirada()) {
        SonrakiHedefKutusu(panel, *goal);
        footer = goalTop;
    }
    ozetYuksekligi = stripBottom + contentGap + footer;
    AddButtons(panel, kills, level);
}

float SonsuzKosuOzeti::AddGold(Ref<Object> panel, float y)
{
    const int gold = SonsuzMod::Instance ? SonsuzMod::Instance->ToplamKazanilanAltin : 0;
    if (gold < 1)
        return y;
    altinYazi = Satir(panel, "ALTIN", "+" + text::number(gold, "N0"), y, {1, 0.85f, 0.35f});
    y += figurePitch;

    const auto button =
        row(ui::button(panel, "AltinX2", {0.6f, 0.42f, 0.06f, 0.97f}), y - 8, 44, 12);
    button.onClick(this, [this, self = button.object(), gold] { DoubleGold(self, gold); });
    // The offer reads as one line, made smaller where the panel is narrow, as the other ad buttons
    // do: two lines would crowd its low strip.
    fitted(button, Dil::T("REKLAM İZLE - ALTIN X2 (+{0})", gold), 20, 10, {1, 0.95f, 0.85f})
        .bold()
        .noWrap()
        .stretch(10, 2);
    return y + 56;
}

void SonsuzKosuOzeti::AddButtons(Ref<Object> panel, int kills, int level)
{
    const auto strip =
        ui::node(panel, "Butonlar").pin(ui::bottom).at(0, 32).size(buttonStripWidth, 68);
    butonlar = strip.object();

    const auto button = [&](const char* name, float x, Color color, std::string_view caption,
                            int size, Vec2 inset) {
        const auto made = ui::button(strip, name, color).at(x, 0).size(170, 68);
        fitted(made, Dil::T(caption), size, 14).bold().stretch(inset.x, inset.y);
        return made;
    };
    button("AnaMenu", -195, {0.45f, 0.16f, 0.16f, 0.98f}, "ANA MENÜ", 26, {8, 6})
        .onClick(this, [this] { AnaMenuyeDon(); });
    const auto share = button("Paylas", 195, {0.16f, 0.3f, 0.45f, 0.98f}, "PAYLAŞ", 26, {8, 6});
    share.onClick(this, [this, kills, level, caption = share.object()->getInChildren<Label>()] {
        if (SonsuzPaylasim::KosuyuPaylas(kills, level, SonsuzIstatistik::Sure()))
            ShowShared(caption);
    });
    button("YenidenOyna", 0, {0.55f, 0.1f, 0.06f, 0.98f}, "YENİDEN OYNA", 24, {0, 0})
        .onClick(this, [this] { YenidenOyna(); });
}

void SonsuzKosuOzeti::ShowShared(Ref<Label> caption)
{
    // On a desktop the run goes to the clipboard, which shows nothing, so the button says so.
    shareNotice.stop();
    shareNotice = start(ShareNotice(caption));
}

Sequence SonsuzKosuOzeti::ShareNotice(Ref<Label> caption)
{
    caption->text = Dil::T("KOPYALANDI");
    co_await realSeconds(2);
    if (caption)
        caption->text = Dil::T("PAYLAŞ");
}

void SonsuzKosuOzeti::DoubleGold(Ref<Object> button, int gold)
{
    // The ad holds the screen until it ends, so that a way out taken meanwhile cannot leave the
    // doubled gold behind.
    if (altinKatlandi || !EkranCikisi::Sec(ekran))
        return;
    button->setActive(false);
    ReklamYoneticisi::Oynat("kosu_altin_x2", [self = Ref(this), button, gold](bool earned) {
        if (!self)
            return;
        EkranCikisi::Ac(self->ekran);
        button->setActive(!earned);
        if (earned) {
            self->altinKatlandi = true;
            Altin::Ekle(gold);
            self->altinYazi->text = "+" + text::number(2LL * gold, "N0");
        }
    });
}

void SonsuzKosuOzeti::Leave(std::string scene)
{
    if (!EkranCikisi::Sec(ekran))
        return;
    leaving = true;
    ZamanYonetici::Durdur(DurdurmaSebebi, false);
    ZamanYonetici::Durdur(GameManager::OlumSebebi, false);
    clocks::setScale(1);
    ReklamYoneticisi::GecisGoster("sonsuz_kosu", 2,
                                  [scene = std::move(scene)] { scenes::load(scene); });
}
