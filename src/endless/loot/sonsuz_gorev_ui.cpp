/*
 * Shows the quests as a scrolling list of rows and lets the player claim their rewards. Kur lays
 * the panel out for one canvas size, and SatirKur adds a row for each quest, storing in satirlar
 * the parts that change later. Yenile writes progress, claim count and button state into those
 * parts, so it has to follow each build: a fresh row has an empty bar and blank texts. A press on
 * a row's button goes through OdulAl, which claims, announces and then refreshes the rows.
 */
#include "endless/loot/sonsuz_gorev_ui.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/loot/magaza_sekmeleri.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/input/input.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

using SonsuzGorev::Gorev;

constexpr float rowHeight = 124;
constexpr float rowGap = 14;
constexpr float iconSize = 0.68f * rowHeight;
// 18 + 84.32 + 18 = 120.32 units. The texts start here even in a row without an icon, so the rows
// stay aligned.
constexpr float textLeft = 18 + iconSize + 18;

ui::Builder<Label> caption(ui::Parent parent, std::string_view text, int size)
{
    return ui::label(parent, "Yazi", text).font(ZivoFont::Baslik(), size);
}

}  // namespace

void SonsuzGorevUI::Ac()
{
    if (MagazaSayfasiniAc(panel, boy, [this] { Kur(); }))
        Yenile();
}

void SonsuzGorevUI::onUpdate()
{
    // The back key is tested first, so the frame that closes the panel does not also lay it out
    // again. Until the first build panel is empty, hence the test before isActive.
    if (input::backPressed() && panel && panel->isActive())
        Kapat();
    else if (MagazaSayfasiniTazele(panel, boy, [this] { Kur(); }))
        Yenile();
}

void SonsuzGorevUI::Kapat()
{
    MagazaSayfasiniKapat(panel);
}

void SonsuzGorevUI::Yenile()
{
    for (const Satir& row : satirlar)
        row.Yenile();
}

void SonsuzGorevUI::OdulAl(const Gorev* gorev)
{
    // A refused claim ends here, with no toast, sound or refresh. The quest's fields are read only
    // once the claim has gone through.
    if (!SonsuzGorev::OdulAl(gorev))
        return;
    const std::string reward = gorev->odulAltin > 0 ? Dil::T("+{0} ALTIN", gorev->Altini())
                                                    : Dil::T("YENİ SİLAH KART HAVUZUNDA");
    SonsuzGorevToast::Metin(Dil::T("ÖDÜL ALINDI"), gorev->ad(), reward,
                            SonsuzOtoIkon::Al(gorev->odulOtoId));
    SonsuzSes::Sandik();
    Yenile();
}

// Without a canvas it returns before touching panel or satirlar.
void SonsuzGorevUI::Kur()
{
    const Ref<Canvas> canvas = findFirst<Canvas>();
    if (!canvas)
        return;
    panel = ui::image(canvas, "SonsuzGorevPanel", {0.04f, 0.05f, 0.07f, 0.96f}).stretch().object();
    const auto title = caption(panel, Dil::T("GÖREVLER"), 38)
                           .anchor(ui::top)
                           .size(700, 52)
                           .bold()
                           .color({1, 0.72f, 0.25f});
    // The title, the subtitle and the list all move down by this amount, and the list's height
    // gives it back. The list's foot therefore stays 120 units above the canvas's bottom edge,
    // clear of the close button, whose top is at 36 + 62 = 98.
    const float lower = SekmeAltiPayi(title, canvas->size().x);
    title.at(0, -42 - lower);
    caption(panel, Dil::T("GÖREVİ TAMAMLA - YENİ SİLAH VEYA KALICI ALTIN KAZAN"), 16)
        .anchor(ui::top)
        .at(0, -88 - lower)
        .size(950, 26)
        .color({0.55f, 0.6f, 0.65f});

    const Vec2 screen = canvas->size();
    // A canvas narrower than 100 units counts as not measured yet and gets the full 1100.
    // Otherwise 90 units are kept free: 1920 gives 1100, and 1000 gives 910.
    const float width = screen.x < 100 ? 1100 : std::min(1100.0f, screen.x - 90);
    const float height = screen.y < 100 ? 830 : screen.y - 250 - lower;
    // The last row has no gap below it, and 12 units are left at the end: ten quests take 10 * 138
    // - 14 + 12 = 1378.
    const float listHeight = float(SonsuzGorev::Tumu().size()) * (rowHeight + rowGap) - rowGap + 12;
    const auto window =
        ui::scrollView(panel, "Pencere", {0, 0, 0, 0.01f}, "Icerik", std::max(height, listHeight))
            .pin(ui::top)
            .at(0, -130 - lower)
            .size(width + 24, height)
            .set(&ScrollView::wheelStep, 28.0f);
    // Must come before the rows are made: SatirKur places each by the number already in satirlar,
    // and the old entries refer to the former layout.
    satirlar.clear();
    for (const Gorev& quest : SonsuzGorev::Tumu())
        SatirKur(window->content->object(), quest, width);

    const auto close = ui::button(panel, "Kapat", {0.45f, 0.14f, 0.14f})
                           .pin(ui::bottom)
                           .at(0, 36)
                           .size(320, 62)
                           .onClick(this, [this] { Kapat(); });
    caption(close, Dil::T("KAPAT"), 26).bold().stretch();
    MagazaSekmeleriniKur(object(), panel, MagazaSekmesi::Gorevler, {0.55f, 0.35f, 0.1f, 0.95f},
                         ZivoFont::Baslik());
}

// The row and its button's callback keep the address of `gorev`, not a copy, so the quest must
// outlive the panel.
void SonsuzGorevUI::SatirKur(Ref<Object> icerik, const Gorev& gorev, float en)
{
    // The size is read before this row joins satirlar, so the rows stand at 0, -138, -276 and so
    // on.
    const auto row =
        ui::image(icerik, std::string("Gorev_") + gorev.id, {0.09f, 0.1f, 0.13f, 0.95f})
            .pin(ui::top)
            .at(0, -(rowHeight + rowGap) * float(satirlar.size()))
            .size(en, rowHeight);
    if (const Shared<Sprite> icon = SonsuzOtoIkon::Al(gorev.odulOtoId))
        ui::image(row, "Ikon", icon).pin(ui::left).at(18, 0).size(Vec2(iconSize)).keepAspect();
    caption(row, gorev.ad(), 24)
        .box(textLeft, 14, 0.62f * en, 30)
        .align(ui::left)
        .bold()
        .color({1, 0.82f, 0.42f});
    caption(row, gorev.aciklama(), 17)
        .box(textLeft, 44, 0.62f * en, 26)
        .align(ui::left)
        .bestFit(12)
        .color({0.72f, 0.74f, 0.78f});

    // This reference holds only until the next emplace_back, which may move the rows. The button's
    // callback therefore captures the quest and not the row.
    Satir& satir = satirlar.emplace_back();
    satir.gorev = &gorev;
    const float barWidth = 0.58f * en;
    const auto bar = ui::image(row, "CubukArka", {0.05f, 0.05f, 0.07f})
                         .pin(ui::bottomLeft)
                         .at(textLeft, 22)
                         .size(barWidth, 16);
    satir.cubukDolgusu = ui::image(bar, "Dolgu").stretch(2).filled(0).ref();
    satir.ilerlemeYazisi = caption(row, "", 15)
                               .pin(ui::bottomLeft)
                               .at(textLeft + barWidth + 12, 30)
                               .size(160, 20)
                               .align(ui::left)
                               .noWrap()
                               .bestFit(9)
                               .color({0.6f, 0.63f, 0.68f})
                               .ref();
    satir.rozetArkasi = ui::image(row, "Rozet").pin(ui::right).at(-20, 0).size(64, 64).ref();
    satir.rozetYazisi = caption(satir.rozetArkasi, "", 30).bold().stretch().ref();
    // Spans the whole badge: 112 by 66 units at -14, against 64 by 64 at -20. Yenile thus switches
    // only the button on and off.
    satir.alButonu = ui::button(row, "AlButonu", {0.2f, 0.62f, 0.26f})
                         .pin(ui::right)
                         .at(-14, 0)
                         .size(112, 66)
                         .onClick(this, [this, &gorev] { OdulAl(&gorev); })
                         .object();
    caption(satir.alButonu, Dil::T("AL"), 30).bold().stretch(4).noWrap().bestFit(10);
}

void SonsuzGorevUI::Satir::Yenile() const
{
    const int claims = SonsuzGorev::Sayi(gorev->id);
    const bool claimed = claims > 0;
    const bool pending = SonsuzGorev::Bekliyor(gorev->id);

    alButonu->setActive(pending);
    rozetYazisi->text = claimed ? std::to_string(claims) : "?";
    rozetYazisi->color = claimed ? Color{1, 0.85f, 0.35f} : Color{0.45f, 0.45f, 0.5f};
    rozetArkasi->color = claimed ? Color{0.3f, 0.22f, 0.06f} : Color{0.16f, 0.16f, 0.19f};
    // A claimed or waiting quest shows a full bar whatever its progress says; otherwise 50 of 200
    // fills a quarter.
    cubukDolgusu->fillAmount =
        claimed || pending ? 1 : inverseLerp(0, gorev->hedef, gorev->ilerleme);
    // Tested before `claimed`, since a quest claimed earlier can have another reward waiting: the
    // text must then match the active button.
    if (pending) {
        cubukDolgusu->color = {0.4f, 0.95f, 0.45f};
        ilerlemeYazisi->text = Dil::T("ÖDÜLÜN HAZIR");
    } else if (claimed) {
        cubukDolgusu->color = {0.35f, 0.8f, 0.35f};
        ilerlemeYazisi->text = Dil::T("AÇILDI");
    } else {
        cubukDolgusu->color = {1, 0.55f, 0.15f};
        // Rounded down, so 49.9 of 50 reads "49 / 50" and does not look complete too early.
        ilerlemeYazisi->text =
            fmt::format("{} / {}", floorToInt(gorev->ilerleme), floorToInt(gorev->hedef));
    }
}
