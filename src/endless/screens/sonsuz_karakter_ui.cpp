/*
 * Builds the character picker as a full-screen overlay, with a grid of cells that is made once and
 * a detail panel that is torn down and refilled at each click. `Ac` creates the component, stores
 * the callback and then calls `Kur`, which places the panels, builds the grid and ends in
 * `Yenile`. From then on `bakilan` is the shared state: a cell's click sets it, and `Yenile`,
 * `BuildDetails` and `Onayla` read it. The selected character changes only in `Onayla`, and every
 * way out ends in `Kapat`.
 */
#include "endless/screens/sonsuz_karakter_ui.h"

#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/screens/run_screen_kit.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/input/input.h"
#include "shell/dil.h"

namespace {

using run_screen::fitted;
using SonsuzKarakter::Karakter;

constexpr int columns = 3;
constexpr float edge = 16;
constexpr float cellGap = 12;
constexpr float cellHeight = 168;
constexpr Color plainCell{0.14f, 0.14f, 0.17f};

/// The distance from the grid's top to the row that holds a character.
float rowTop(int index)
{
    // Three cells to a row: index 7 falls in row 2, whose top is 16 + 2 * (168 + 12) = 376.
    const int row = index / columns;
    return edge + static_cast<float>(row) * (cellHeight + cellGap);
}

Shared<Sprite> portraitOf(const Karakter& character)
{
    return SonsuzKarakter::Acik(&character) ? SonsuzKarakter::Portre(&character)
                                            : SonsuzKarakter::BulanikPortre(&character);
}

/// A left-aligned text across the detail panel, between two heights.
ui::Builder<Label> detailLine(Ref<Object> panel, std::string_view content, int size, Color color,
                              float from, float to)
{
    // The heights are fractions of the panel counted from its bottom, so `from` is the lower edge.
    return fitted(panel, content, size, 8, color).span({0.06f, from}, {0.96f, to}).align(ui::left);
}

void describePowers(Ref<Object> panel, const Karakter& character)
{
    detailLine(panel, character.Guc(), 15, {0.45f, 0.92f, 0.55f}, 0.4f, 0.52f)
        .align(ui::topLeft)
        .lineSpacing(1.5f);
    // A character without a starting weapon gets the power text alone.
    if (std::string_view(character.silah).empty())
        return;
    detailLine(panel, Dil::T("BAŞLANGIÇ SİLAHI"), 11, {0.52f, 0.5f, 0.48f}, 0.33f, 0.4f);
    // A weapon that has no icon is named in words instead.
    if (const Shared<Sprite> icon = SonsuzSilahGorev::Ikon(character.silah))
        ui::image(panel, "SilahIkon", icon).span({0.06f, 0.21f}, {0.44f, 0.34f}).keepAspect();
    else
        detailLine(panel, Dil::T(character.silah), 14, {0.72f, 0.86f, 1}, 0.25f, 0.33f);
}

}  // namespace

void SonsuzKarakterUI::Ac(std::function<void()> kapandiginda)
{
    // The callback of a call refused here is dropped, not queued.
    if (aktif)
        return;
    aktif = Object::create("SonsuzKarakterUI")->add<SonsuzKarakterUI>();
    aktif->kapaninca = std::move(kapandiginda);
    aktif->Kur();
}

void SonsuzKarakterUI::onUpdate()
{
    Yerlestir();
    if (input::backPressed())
        Kapat();
}

void SonsuzKarakterUI::Kur()
{
    // The view opens on the selected character, which also decides the first scroll position and
    // tint.
    bakilan = SonsuzKarakter::SeciliIndex();
    const auto screen = run_screen::overlay("KarakterEkrani", 3600, this).touchable();
    ekran = screen.object();
    ui::image(screen, "Panel", {0.02f, 0.02f, 0.03f}).stretch();
    run_screen::HudGizle(true);

    gridPanel = ui::image(screen, "Panel", {0.06f, 0.06f, 0.08f, 0.92f}).object();
    detailPanel = ui::image(screen, "Panel", {0.07f, 0.07f, 0.09f, 0.94f}).object();
    // Placed before the grid is built, because `BuildGrid` works out its first scroll from the
    // view's height.
    Yerlestir();
    BuildGrid(gridPanel);
    const auto close = ui::button(screen, "GeriButonu", {0.2f, 0.13f, 0.14f})
                           .pin(ui::topRight)
                           .at(-28, -22)
                           .size(96, 96);
    close.onClick(this, [this] { Kapat(); });
    run_screen::text(close, "X", 26, {0.95f, 0.86f, 0.84f}).stretch();
    Yenile();
}

void SonsuzKarakterUI::Yerlestir()
{
    // `dik` is read only after `fitShape` returns true, so this can run on every update and moves
    // the panels only then.
    if (run_screen::fitShape(ekran, dik))
        run_screen::standPanels(gridPanel, detailPanel, *dik, 0.1f, 0.9f);
}

void SonsuzKarakterUI::BuildGrid(Ref<Object> panel)
{
    const int count = countOf(SonsuzKarakter::Liste());
    run_screen::row(run_screen::text(panel, Dil::T("KARAKTER SEÇİMİ"), 18, {0.92f, 0.9f, 0.86f}),
                    12, 42);
    // The content ends one `edge` below its last row: with 7 characters that is 376 + 168 + 16 =
    // 560. The view starts 58 below the panel's top, clear of the title, which ends at 12 + 42 =
    // 54.
    const auto view = ui::scrollView(panel, "Kaydir", {0, 0, 0, 0.001f}, "Icerik",
                                     rowTop(count - 1) + cellHeight + edge)
                          .stretch()
                          .offsets({0, 10}, {0, -58});
    view->elasticity = 0.12f;
    view->wheelStep = 42;
    for (int i = 0; i < count; ++i)
        HucreYap(view->content->object(), i);
    // Puts the viewed character's row in the middle of the view. With a view 600 high and a row
    // top of 376, the scroll is 376 - (600 - 168) / 2 = 160.
    view->setScroll(rowTop(bakilan) - (view.rect()->height() - cellHeight) / 2);
}

void SonsuzKarakterUI::HucreYap(Ref<Object> content, int index)
{
    const Karakter& character = SonsuzKarakter::Liste()[index];
    const bool unlocked = SonsuzKarakter::Acik(&character);
    const float left = static_cast<float>(index % columns) / columns;
    const auto cell = ui::button(content, fmt::format("Hucre{}", index), plainCell);
    // The anchors narrow the row to one column: index 4 spans from 1/3 to 2/3 of the width.
    run_screen::row(cell, rowTop(index), cellHeight, 8)
        .anchors({left, 1}, {left + 1.0f / columns, 1});
    // `Yenile` looks cells up by character index, so they must be added in list order, one for
    // each character.
    hucreCerceve.push_back(cell);

    ui::image(cell, "P", portraitOf(character)).span({0.08f, 0.24f}, {0.92f, 0.95f}).keepAspect();
    fitted(cell, unlocked ? character.Ad() : "? ? ?", 10, 6,
           unlocked ? Color{0.9f, 0.88f, 0.84f} : Color{0.52f, 0.5f, 0.48f})
        .span({0.02f, 0.02f}, {0.98f, 0.22f});
    // A click only views the character, locked or not; nothing is selected until the button in the
    // details is pressed.
    cell.onClick(this, [this, index] {
        bakilan = index;
        Yenile();
        SonsuzSes::Secim();
    });
}

void SonsuzKarakterUI::Yenile()
{
    for (const Ref<Image>& cell : hucreCerceve)
        cell->color = plainCell;
    // The selected cell is tinted first and the viewed one second, so when they are the same cell
    // the viewed tint wins.
    hucreCerceve[SonsuzKarakter::SeciliIndex()]->color = {0.24f, 0.3f, 0.24f};
    hucreCerceve[bakilan]->color =
        SonsuzKarakter::Liste()[bakilan].renk.scaledRgb(0.45f).withAlpha(1);

    // The details are rebuilt from nothing, since a locked and an unlocked character show
    // different parts.
    for (const Ref<Object>& part : detailPanel->children())
        destroy(part);
    BuildDetails();
}

void SonsuzKarakterUI::BuildDetails()
{
    const Karakter& character = SonsuzKarakter::Liste()[bakilan];
    const bool unlocked = SonsuzKarakter::Acik(&character);
    ui::image(detailPanel, "Panel", unlocked ? character.renk : Color{0.3f, 0.28f, 0.3f})
        .span({0, 0.985f}, {1, 1});
    ui::image(detailPanel, "Portre", portraitOf(character))
        .span({0.06f, 0.66f}, {0.32f, 0.95f})
        .keepAspect();
    fitted(detailPanel, unlocked ? character.Ad() : "???", 22, 10,
           unlocked ? character.renk : Color{0.5f, 0.48f, 0.46f})
        .span({0.36f, 0.84f}, {0.96f, 0.95f})
        .align(ui::left);
    fitted(detailPanel, unlocked ? character.Slogan() : Dil::T("BU KARAKTERİ AÇMAK İÇİN:"), 12, 8,
           {0.66f, 0.64f, 0.6f})
        .span({0.36f, 0.7f}, {0.96f, 0.83f})
        .align(ui::topLeft)
        .lineSpacing(1.45f);
    detailLine(detailPanel, Dil::T("YETENEK"), 11, {0.55f, 0.52f, 0.48f}, 0.52f, 0.6f);
    if (unlocked)
        describePowers(detailPanel, character);
    else
        detailLine(detailPanel, character.KilitMetin(), 15, {1, 0.62f, 0.35f}, 0.3f, 0.52f)
            .align(ui::topLeft)
            .lineSpacing(1.5f);

    const auto confirm = [this](std::string_view caption, Color color) {
        const auto button =
            ui::button(detailPanel, "Onayla", color).span({0.22f, 0.05f}, {0.78f, 0.17f});
        button.onClick(this, [this] { Onayla(); });
        fitted(button, Dil::T(caption), 18, 10, {1, 0.94f, 0.88f}).stretch();
    };
    // All three buttons call `Onayla`; the caption tells the player whether it will change the
    // selection or merely close.
    if (!unlocked)
        confirm("KİLİTLİ - KAPAT", {0.18f, 0.16f, 0.17f});
    else if (bakilan == SonsuzKarakter::SeciliIndex())
        confirm("SEÇİLİ - KAPAT", {0.2f, 0.32f, 0.22f});
    else
        confirm("ONAYLA", {0.16f, 0.42f, 0.7f});
}

void SonsuzKarakterUI::Onayla()
{
    // A locked character can be viewed, so the lock is checked again here and the selection stays
    // as it was.
    if (SonsuzKarakter::Acik(&SonsuzKarakter::Liste()[bakilan]))
        SonsuzKarakter::SetSeciliIndex(bakilan);
    Kapat();
}

void SonsuzKarakterUI::Kapat()
{
    // A second call finds `aktif` cleared and returns, so the callback runs once at most.
    if (aktif != this)
        return;
    // Cleared, and the HUD restored, before the callback runs: a callback that opens a new picker
    // is then not refused by `Ac`, and the HUD which that picker hides stays hidden.
    aktif = {};
    run_screen::HudGizle(false);
    if (kapaninca)
        kapaninca();
    destroy(object());
}
