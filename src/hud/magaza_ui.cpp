/*
 * Builds the weapon shop's page, keeps its texts in step with the gold balance, and handles
 * purchases and the gold for watching an ad. Kur lays the page out but leaves the button captions
 * empty, so a Yenile has to follow it, as it does both on opening and after a new layout.
 * `butonYazilari` runs parallel to `urunler`, index by index. Messages borrow the balance label
 * until the next Yenile writes the balance again.
 */
#include "hud/magaza_ui.h"

#include "endless/loot/magaza_sekmeleri.h"
#include "endless/loot/sonsuz_bildirim_noktasi.h"
#include "endless/loot/sonsuz_gorev_ui.h"
#include "endless/loot/sonsuz_magaza_ui.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "hud/menu_reklam_butonu.h"
#include "hud/reklam_damgasi.h"
#include "online/reklam_yoneticisi.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "player/ozel_silahlar.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr int REKLAM_ODUL = 150;
// In seconds. Both the button's painting and the check on a click use it, so that the two agree.
constexpr float REKLAM_SOGUMA = 180;
/// Counted from the scene's load.
constexpr int framesPerRefresh = 30;
constexpr Color sekmeRengi{0.55f, 0.42f, 0.08f, 0.95f};
/// A product's gold button: every price alike, whether or not the balance reaches it.
constexpr Color satistaRengi{0.65f, 0.5f, 0.1f};
constexpr Color alindiRengi{0.2f, 0.5f, 0.2f};

/// Where the products go: one column, or from six products on two, filled one after the other. A
/// canvas taller than wide keeps to one column, whose rows have the room for their texts that two
/// side by side would not leave them. `lower` moves the rows down with the header.
struct Grid {
    static constexpr float footer = 118;
    static constexpr float margin = 30;
    static constexpr float gap = 12;

    // Eight products on a 1920 by 1080 canvas with `lower` 0 give two columns of four rows: cells
    // are (1920 - 60 - 12) / 2 = 924 wide and (766 - 36) / 4 = 182.5 high. A side under 100 is not
    // taken for a real canvas size, and 1920 or 1080 stands in for it.
    Grid(int count, Vec2 canvas, float lower) : header(196 + lower)
    {
        const bool upright = canvas.x >= 100 && canvas.y > canvas.x;
        const int columns = count > 5 && !upright ? 2 : 1;
        const float height = (canvas.y < 100 ? 1080 : canvas.y) - header - footer;
        width = canvas.x < 100 ? 1920 : canvas.x;
        // Rounds up, so seven products in two columns take four rows. No products give no rows,
        // and then `center` must not be called, because it divides by `rows`.
        rows = (count + columns - 1) / columns;
        cell.x = (width - 2 * margin - float(columns - 1) * gap) / float(columns);
        // The cap keeps a short list from stretching over the whole page.
        cell.y = std::min(190.0f, (height - float(rows - 1) * gap) / float(rows));
    }

    /// From the middle of the panel's top edge.
    Vec2 center(int index) const
    {
        // The division picks the column and the remainder the row: with four rows, index 5 is the
        // second row of the second column.
        const Vec2 offset = cell / 2.0f + Vec2(Int2(index / rows, index % rows)) * (cell + gap);
        return {margin - width / 2 + offset.x, -header - offset.y};
    }

    float header;
    float width;
    int rows;
    Vec2 cell;
};

ui::Builder<Label> YaziYap(ui::Parent parent, std::string_view metin, int boyut)
{
    return ui::label(parent, "Yazi", metin).font(ZivoFont::Govde(), boyut);
}

// The product's own picture comes first, then a resource named after the weapon without its spaces
// ("Twin Fang" loads "MagazaIkon/TwinFang"), then the quest's icon.
Shared<Sprite> iconOf(const MagazaUI::Urun& urun)
{
    if (urun.gorsel)
        return urun.gorsel;
    if (auto icon = resources::load<Sprite>("MagazaIkon/" + text::replace(urun.silahAdi, " ", "")))
        return icon;
    return SonsuzSilahGorev::Ikon(urun.silahAdi);
}

/// Fills a product's row, and returns the caption of its buy button.
Ref<Label> fillRow(Ref<UiRect> row, const MagazaUI::Urun& urun, std::function<void()> buy)
{
    const float w = row->width();
    const float h = row->height();
    const float iconSide = clamp(0.86f * h, 90, 168);
    const Vec2 buttonSize{clamp(0.2f * w, 130, 190), clamp(0.36f * h, 48, 66)};
    // The text takes what the icon and the button leave. Of the last 26 units, 12 are the button's
    // margin on the right and 14 the gap between text and button.
    const float textWidth = w - (iconSide + 20) - buttonSize.x - 26;
    // Places are measured from the row's middle, so this turns the text's left edge, 20 past the
    // icon's width, into the centre of the text.
    const float textX = iconSide + 20 + textWidth / 2 - w / 2;
    const int nameSize = roundToInt(clamp(0.175f * h, 20, 30));
    const int descriptionSize = roundToInt(clamp(0.105f * h, 13, 18));
    const int statSize = roundToInt(clamp(0.095f * h, 12, 16));

    // Without an icon the image stays as a dim square, so that the row keeps its shape.
    const Shared<Sprite> icon = iconOf(urun);
    ui::image(row, "Ikon", icon, icon ? colors::white : Color{0.2f, 0.22f, 0.2f, 0.6f})
        .anchor(ui::left)
        .at(iconSide / 2 + 10, 0)
        .size(iconSide, iconSide)
        .keepAspect()
        .untouchable();
    YaziYap(row, urun.silahAdi, nameSize)
        .at(textX, 0.28f * h)
        .size(textWidth, float(nameSize + 8))
        .align(ui::left)
        .bold();
    YaziYap(row, Dil::T(urun.aciklama), descriptionSize)
        .at(textX, 0.02f * h)
        .size(textWidth, 0.34f * h)
        .align(ui::topLeft)
        .color({1, 0.82f, 0.35f})
        .truncate();
    if (!urun.istatistik.empty()) {
        YaziYap(row, Dil::T(urun.istatistik), statSize)
            .at(textX, -0.34f * h)
            .size(textWidth, float(statSize + 8))
            .align(ui::left)
            .color({0.62f, 0.65f, 0.6f});
    }

    const auto button = ui::button(row, "SatinAl")
                            .anchor(ui::right)
                            .at(-(buttonSize.x / 2 + 12), 0)
                            .size(buttonSize)
                            .onClick(std::move(buy));
    return YaziYap(button, "", roundToInt(0.34f * buttonSize.y)).bold().stretch();
}

void MenuButonunuGizle(bool gizle)
{
    // The search includes inactive objects, or the button could not be found again to be shown
    // after it was hidden.
    if (const auto button = findFirst<MenuReklamButonu>(Search::IncludeInactive))
        button->object()->setActive(!gizle);
}

}  // namespace

void MagazaUI::MagazaAc()
{
    // Comes before the page is built, so that Kur lays out the whole list.
    OzelSilahlariYukle();
    if (!MagazaSayfasiniAc(panel, boy, [this] { Kur(); }))
        return;
    MenuButonunuGizle(true);
    Yenile();
}

void MagazaUI::MagazaKapat()
{
    MagazaSayfasiniKapat(panel);
    MenuButonunuGizle(false);
}

void MagazaUI::SatinAl(const std::string& silahAdi, int fiyat)
{
    // A weapon already bought returns before any gold is spent, so a second click costs nothing.
    if (Altin::SilahSatinAlindi(silahAdi))
        return;
    // The price and the weapon reach the disk in one save: a kill between two would keep the gold
    // spent and the weapon not bought.
    const prefs::Batch purchase;
    if (Altin::Harca(fiyat)) {
        Altin::SilahSatinAl(silahAdi);
        Yenile();
    } else if (altinYazi) {
        altinYazi->text = fmt::format("{}{})", Dil::T("YETERSİZ ALTIN! ("), Altin::Miktar());
    }
}

void MagazaUI::onUpdate()
{
    if (!panel || !panel->isActive())
        return;
    // The back key goes first, so that a page being closed is not laid out again in the same
    // frame. A new layout needs the full Yenile; otherwise only the ad button is repainted, every
    // 30th frame.
    if (input::backPressed())
        MagazaKapat();
    else if (MagazaSayfasiniTazele(panel, boy, [this] { Kur(); }))
        Yenile();
    else if (scenes::frame() % framesPerRefresh == 0)
        ReklamButonuTazele();
}

void MagazaUI::MenuButonunaNoktaTak()
{
    for (const Ref<Button> button : findAll<Button>(Search::IncludeInactive)) {
        // Matches the method by its name as text, so renaming MagazaAc means changing this string
        // and the scenes' wiring too.
        if (button->isWiredTo(this, "MagazaAc")) {
            SonsuzBildirimNoktasi::Ekle(button->object());
            return;
        }
    }
}

void MagazaUI::OzelSilahlariYukle()
{
    for (const OzelSilahlar::Tanim& silah : OzelSilahlar::Liste()) {
        // Runs at each opening. The name serves as the key, so reopening the shop does not list a
        // weapon twice.
        if (std::ranges::find(urunler, silah.ad, &Urun::silahAdi) == urunler.end())
            urunler.push_back({std::string(silah.ad), std::string(silah.aciklama),
                               std::string(silah.istatistik), silah.fiyat});
    }
}

void MagazaUI::Kur()
{
    const Ref<Canvas> canvas = findFirst<Canvas>();
    if (!canvas)
        return;
    // The rows are appended afresh below, and captions left from an earlier layout would shift the
    // indices that Yenile relies on.
    butonYazilari.clear();
    panel = ui::image(canvas, "MagazaPanel", {0.05f, 0.06f, 0.05f, 0.96f}).stretch();
    const auto [gold, lower] =
        SatisBasligiKur(panel, Dil::T("SİLAH MAĞAZASI"), {1, 0.8f, 0.2f}, canvas->size().x);
    altinYazi = gold;

    const Grid grid(countOf(urunler), canvas->size(), lower);
    for (int i = 0; i < countOf(urunler); ++i) {
        const Urun& urun = urunler[i];
        const auto row = ui::image(panel, "Urun_" + urun.silahAdi, {0.12f, 0.14f, 0.12f, 0.9f})
                             .anchor(ui::top)
                             .at(grid.center(i))
                             .size(grid.cell);
        // Holds a copy of the product, because `urunler` can grow later and move its elements.
        const auto buy = [self = Ref(this), urun] { self->SatinAl(urun.silahAdi, urun.fiyat); };
        butonYazilari.push_back(fillRow(row, urun, buy));
    }

    KapatButonuYap(panel).onClick(this, [this] { MagazaKapat(); });
    KurReklamButonu(lower);
    KurSekmeler();
}

void MagazaUI::KurReklamButonu(float lower)
{
    // Covers 104 to 160 below the top, above the rows that begin at 196. Both move down by the
    // same `lower`.
    reklamBtn = ui::button(panel, "MagazaReklamButonu")
                    .anchor(ui::top)
                    .at(0, -132 - lower)
                    .size(360, 56)
                    .onClick(this, [this] { ReklamTiklandi(); });
    reklamYazi = YaziYap(reklamBtn, "", 20).bold().stretch();
}

void MagazaUI::KurSekmeler()
{
    const auto sekme = [this](const std::string& ad, float x, bool aktif) {
        return SekmeYap(panel, ad, x, aktif, sekmeRengi, ZivoFont::Govde());
    };
    sekme(Dil::T("SİLAHLAR"), 30, true);
    sekme(Dil::T("SONSUZ MOD"), 210, false).onClick(this, [this] {
        MagazaKapat();
        if (const auto powers = findFirst<SonsuzMagazaUI>())
            powers->Ac();
    });
    const auto questTab = sekme(Dil::T("GÖREVLER"), 390, false).onClick(this, [this] {
        MagazaKapat();
        // The quests' page is added to this object if the scene has none, while the endless shop
        // above opens only where one exists.
        const auto quests = findFirst<SonsuzGorevUI>();
        (quests ? quests : object()->add<SonsuzGorevUI>())->Ac();
    });
    SonsuzBildirimNoktasi::Ekle(questTab.object());
}

void MagazaUI::Yenile()
{
    // Kur sets the panel and the balance label together, so this one check covers the label as
    // well.
    if (!panel)
        return;
    altinYazi->text = fmt::format("{}{}", Dil::T("ALTIN: "), Altin::Miktar());
    // `urunler` is public and may change after the page was built, so the loop stays within the
    // shorter list.
    for (int i = 0; i < std::min(countOf(urunler), countOf(butonYazilari)); ++i) {
        const bool bought = Altin::SilahSatinAlindi(urunler[i].silahAdi);
        const Ref<Label> caption = butonYazilari[i];
        caption->text =
            bought ? Dil::T("ALINDI") : fmt::format("{}{}", urunler[i].fiyat, Dil::T(" ALTIN"));
        // The caption lies inside its button, so the colour goes to the image found above it.
        caption->getInParents<Image>()->color = bought ? alindiRengi : satistaRengi;
    }
    ReklamButonuTazele();
}

void MagazaUI::ReklamButonuTazele()
{
    ReklamDamgasi::ButonuBoya(
        reklamBtn, reklamYazi, REKLAM_SOGUMA, Dil::T("HAZIR DEĞİL "),
        fmt::format("{}{}{}", Dil::T("REKLAM İZLE +"), REKLAM_ODUL, Dil::T(" ALTIN")));
}

void MagazaUI::ReklamTiklandi()
{
    if (ReklamDamgasi::KalanSoguma(REKLAM_SOGUMA) > 0)
        return;
    // The answer may come after this component is gone. The gold is therefore given without asking
    // for `self`, and only the display depends on it. The error sequence also needs a running
    // component.
    ReklamYoneticisi::Oynat("magaza_altin", [self = Ref(this)](bool earned) {
        if (earned)
            ReklamDamgasi::OdulVer(REKLAM_ODUL);
        if (self && earned)
            self->Yenile();
        else if (self && self->isRunning())
            self->start(self->ReklamHatasi());
    });
}

Sequence MagazaUI::ReklamHatasi()
{
    altinYazi->text = Dil::T("REKLAM ŞU AN YÜKLENEMEDİ");
    co_await realSeconds(2);
    Yenile();
}
