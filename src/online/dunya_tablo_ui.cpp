/*
 * Shows the world leaderboard in an overlay, with a panel on top for changing the nickname. Ac
 * builds the widgets once and starts the first query; Yukle asks DunyaSkor for the list, and
 * ListeyiYaz writes the answer into rows that are made in advance and reused. Saving a name goes
 * from AdKaydet through DunyaSkor to AdCevabi, which reloads the list unless the name was refused.
 * Answers can come after the window is closed, so the callbacks hold a Ref and test it before use.
 */
#include "online/dunya_tablo_ui.h"

#include "hud/modal_arka.h"
#include "platform/input/input.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color ALTIN = SkorSatiri::ALTIN;
constexpr Color SOLUK{0.55f, 0.52f, 0.48f};
constexpr Color NORMAL{0.86f, 0.83f, 0.76f};
constexpr Color confirmColor{0.55f, 1, 0.65f};
constexpr float PANEL_W = 1000;
constexpr float PANEL_H = 960;
constexpr float SATIR_H = 50;
// DunyaSkor asks for the top 50, so there is a row for each entry. Entries beyond this number
// would not be shown.
constexpr int rowCount = 50;
constexpr int smallestFont = 12;
// This is the upper limit that the nickname check names in its message, so the field does not
// accept a longer text that would then be refused.
constexpr int longestName = 16;
constexpr SkorSatiri::Sutunlar columns{{{18, 90}, {118, 470}, {600, 110}, {720, 190}}};

ui::Builder<Image> Resim(ui::Parent parent, Color color)
{
    return ui::image(parent, "Resim", color);
}

ui::Builder<Label> Yazi(ui::Parent parent, std::string_view tr, int size, Color color)
{
    return ui::label(parent, "Yazi", Dil::T(tr)).font(ZivoFont::Baslik(), size).color(color);
}

ui::Builder<Image> Dugme(ui::Parent parent, std::string_view tr, Color back, Color ink, int size)
{
    const auto button = Resim(parent, back);
    // A long translation shrinks to fit the button, down to size 12.
    Yazi(button, tr, size, ink).bestFit(smallestFont).stretch();
    return button;
}

Color placeColor(int konum)
{
    // Places count from 0 here: 0 is the winner, and 1 and 2 share the lighter colour.
    if (konum == 0)
        return SkorSatiri::BIRINCI;
    return konum < 3 ? Color{0.95f, 0.9f, 0.8f} : NORMAL;
}

/// The translation table has this word in its other sense, of rerolling cards.
std::string YenileMetni()
{
    return Dil::M("YENİLE", "REFRESH", "ACTUALIZAR");
}

}  // namespace

void DunyaTabloUI::Ac()
{
    // Nothing here clears acik on closing. The test relies on a Ref to a destroyed window being
    // empty.
    if (acik)
        return;
    acik = ui::overlay("DunyaTablo", 6000).touchable().with<DunyaTabloUI>();
    // Both panels must be built first, as Yukle writes to labels made in Kur and AdPaneliAc to
    // fields made in AdPaneliKur.
    acik->Kur();
    acik->AdPaneliKur();
    acik->Yukle();
    // A player who has never saved a nickname is asked for one each time the board opens;
    // cancelling leaves the invented name in use.
    if (!DunyaSkor::AdSecildi())
        acik->AdPaneliAc(true);
}

void DunyaTabloUI::onUpdate()
{
    if (!input::backPressed())
        return;
    // Back closes one layer at a time: first the name panel, and with the next press the board.
    if (adPanel && adPanel->isActive())
        adPanel->setActive(false);
    else
        destroy(object());
}

void DunyaTabloUI::Kur()
{
    ModalArka::Tak(object());
    Resim(this, {0, 0, 0, 0.8f}).stretch();
    const auto panel = Resim(this, {0.06f, 0.05f, 0.07f, 0.97f}).size(PANEL_W, PANEL_H);
    Yazi(panel, "DÜNYA SIRALAMASI", 46, ALTIN).box(0, 18, PANEL_W, 60);
    // Markup is off because the label contains the nickname, which should appear as it was typed.
    adYazi = Yazi(panel, "", 24, NORMAL).align(ui::left).noMarkup().box(40, 92, 560, 50);
    AdYaziGuncelle();
    Dugme(panel, "ADINI DEĞİŞTİR", {0.22f, 0.18f, 0.1f}, ALTIN, 22)
        .box(630, 90, 330, 54)
        .onClick([this] { AdPaneliAc(false); });

    ListeKur(panel);
    benim = Yazi(panel, "", 24, ALTIN).box(30, 780, 940, 70);
    Dugme(panel, YenileMetni(), {0.12f, 0.2f, 0.14f}, confirmColor, 24)
        .box(170, 860, 310, 70)
        .onClick([this] { Yukle(); });
    Dugme(panel, "KAPAT", {0.25f, 0.08f, 0.08f}, {1, 0.7f, 0.65f}, 24)
        .box(520, 860, 310, 70)
        .onClick([this] { destroy(object()); });
}

void DunyaTabloUI::ListeKur(Ref<Object> panel)
{
    const auto heads = ui::node(panel, "Basliklar").box(22, 166, 956, 26);
    SkorSatiri::Kur(heads, columns, 18, smallestFont).BasliklariYaz(SOLUK);
    Resim(panel, {1, 1, 1, 0.14f}).box(30, 196, 940, 2);

    const auto list = ui::scrollView(panel, "Liste", {0, 0, 0, 0.25f}, "Icerik", rowCount * SATIR_H)
                          .box(22, 204, 956, 566)
                          .set(&ScrollView::elastic, false)
                          .set(&ScrollView::wheelStep, 30.0f);
    // The rows are created hidden, 50 units apart, and fill the content's height of 2500. SatirYaz
    // relies on satirlar having the same order as the places.
    for (int i = 0; i < rowCount; ++i) {
        const auto row =
            Resim(list->content, colors::clear).box(0, SATIR_H * float(i), 956, SATIR_H).hidden();
        satirlar.push_back(SkorSatiri::Kur(row, columns, 24, smallestFont));
        ui::edit(satirlar.back().kat).fontSize(22).bestFit(smallestFont);
    }
    // This label lies over the list and serves for loading, errors and an empty board alike.
    durum = Yazi(list, "", 26, SOLUK).stretch();
}

void DunyaTabloUI::AdPaneliKur()
{
    adPanel = Resim(this, {0, 0, 0, 0.75f}).stretch().hidden();
    const auto box = Resim(adPanel, {0.09f, 0.08f, 0.1f}).anchor(0.5f, 0.62f).size(820, 420);
    Yazi(box, "TAKMA ADIN", 36, ALTIN).box(0, 24, 820, 50);

    adGiris = ui::textField(box, "AdGiris", {0.16f, 0.15f, 0.18f}, Dil::T("ADINI YAZ"))
                  .box(60, 100, 700, 86);
    adGiris->characterLimit = longestName;
    ui::edit(adGiris->label).font(ZivoFont::Baslik(), 34).color(colors::white);
    ui::edit(adGiris->placeholder).font(ZivoFont::Baslik(), 30).color(SOLUK);

    adHata = Yazi(box, "", 22, {1, 0.45f, 0.4f}).box(0, 196, 820, 44);
    Dugme(box, "KAYDET", {0.12f, 0.22f, 0.14f}, confirmColor, 26)
        .box(430, 280, 330, 84)
        .onClick([this] { AdKaydet(); });
    Dugme(box, "İPTAL", {0.2f, 0.18f, 0.2f}, NORMAL, 26).box(60, 280, 330, 84).onClick([this] {
        adPanel->setActive(false);
    });
}

void DunyaTabloUI::Yukle()
{
    durum->text = Dil::T("YÜKLENİYOR...");
    benim->text.clear();
    // Each query gets a number, and only the answer to the newest is shown. If refresh is pressed
    // during query 1, istek becomes 2 and the late answer to 1 is ignored. Until an answer comes,
    // the old rows stay in place.
    DunyaSkor::Getir([self = Ref(this), request = ++istek](const auto&... answer) {
        if (self && self->istek == request)
            self->ListeyiYaz(answer...);
    });
}

void DunyaTabloUI::ListeyiYaz(const std::vector<DunyaSkor::Kayit>& kayitlar, int siram,
                              const DunyaSkor::Hata& hata)
{
    // All the rows are visited, not just the filled ones, so that a shorter list hides what a
    // longer one left behind.
    for (int i = 0; i < rowCount; ++i) {
        if (i < countOf(kayitlar))
            SatirYaz(i, kayitlar[i]);
        else
            satirlar[i].go->setActive(false);
    }
    // On an error the list comes empty, so the rows are already hidden and the message stands
    // alone, with the refresh button's word under it.
    if (hata)
        durum->text = Dil::T(*hata) + "\n" + YenileMetni();
    else
        durum->text = kayitlar.empty() ? SkorSatiri::BosListeMetni() : "";
    benim->text = SkorSatiri::BenimMetni(siram);
}

void DunyaTabloUI::SatirYaz(int konum, const DunyaSkor::Kayit& kayit)
{
    const SkorSatiri& satir = satirlar[konum];
    const bool own = SkorSatiri::Benim(kayit);
    const Color stripe{1, 1, 1, konum % 2 == 0 ? 0.03f : 0};
    // The player's own row is gold whatever its place, and its highlight replaces the stripe that
    // even places have.
    satir.Yaz(konum, kayit, own ? ALTIN : placeColor(konum));
    // Set after Yaz, so that the tier stays muted even in a gold row.
    satir.kat->color = SOLUK;
    ui::edit(satir.go).color(own ? SkorSatiri::VURGU.withAlpha(0.16f) : stripe);
}

void DunyaTabloUI::AdPaneliAc(bool ilk)
{
    // The first time, the field starts empty instead of offering the invented name for editing.
    adGiris->setText(ilk ? "" : DunyaSkor::Ad());
    adHata->text.clear();
    adPanel->setActive(true);
    adGiris->beginEditing();
}

void DunyaTabloUI::AdKaydet()
{
    // A second press while a save is under way does nothing. AdCevabi lowers the flag, whether the
    // answer comes at once, as for a refused name, or later from the network.
    if (std::exchange(adKaydediliyor, true))
        return;
    adHata->text.clear();
    DunyaSkor::AdDegistir(adGiris->text(), [self = Ref(this)](const DunyaSkor::Hata& hata) {
        if (self)
            self->AdCevabi(hata);
    });
}

void DunyaTabloUI::AdCevabi(const DunyaSkor::Hata& hata)
{
    adKaydediliyor = false;
    AdYaziGuncelle();
    // Offline, the name is stored all the same and goes up later.
    if (hata && *hata != DunyaSkor::BAGLANTI_YOK) {
        // A refused name leaves the panel open, with the reason shown and the typed text still
        // there to correct.
        adHata->text = Dil::T(*hata);
        return;
    }
    adPanel->setActive(false);
    // The list is fetched again so that the player's row can show the new name.
    Yukle();
}

void DunyaTabloUI::AdYaziGuncelle()
{
    adYazi->text = Dil::T("ADIN: {0}", DunyaSkor::Ad());
}
