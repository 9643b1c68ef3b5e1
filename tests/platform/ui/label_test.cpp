#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "platform/ui/inspection.h"
#include "platform/ui/world_text.h"
#include "support/matchers.h"

namespace {

/// Every character is 10 units square: a unit is a pixel of the screen.
ui::Builder<Label> pixelLabel(std::string_view text, Vec2 box)
{
    return ui::label(ui::overlay("Canvas", 0, {1280, 720}), "Label", text)
        .font(Font::pixel(), 10)
        .size(box);
}

TEST(Label, WrapsAtSpacesAndBreaksOnlyWordsThatCannotFit)
{
    const struct {
        std::string_view text;
        Vec2 block;
        bool fits;
    } cases[] = {
        {"ÖLDÜN İŞTE", {100, 10}, true},
        {"ÖLDÜN   İŞTE", {50, 23.75f}, true},
        {"A   B", {50, 10}, true},
        {"A\n\nB", {10, 37.5f}, true},
        {"ABCDEFGHIJKL", {100, 23.75f}, false},
        {"", {0, 10}, true},
    };
    for (const auto& [text, block, fits] : cases) {
        const Ref<Label> label = pixelLabel(text, {100, 100});
        EXPECT_EQ(label->textBounds().size(), block) << text;
        EXPECT_EQ(label->fits(), fits) << text;
    }
}

TEST(Label, ClosesUpItsLinesBeforeItTruncatesAndKeepsTheFirst)
{
    const auto label = pixelLabel("A\nB\nC", {100, 30}).truncate();
    EXPECT_TRUE(label->fits());
    EXPECT_EQ(label.size(100, 25)->textBounds().height, 23.75f);
    EXPECT_FALSE(label->fits());
    EXPECT_EQ(label.size(100, 5)->textBounds().height, 10);
}

TEST(Label, BestFitTakesTheLargestSizeThatBreaksNoWord)
{
    const auto label = pixelLabel("KARAKTER DEĞİŞTİR", {160, 100}).bestFit(8, 40);
    EXPECT_EQ(label->drawnSize(), 20);
    EXPECT_EQ(label.size(160, 29)->drawnSize(), 12);
    EXPECT_EQ(label.size(20, 10)->drawnSize(), 8);
    EXPECT_EQ(label.text("A").size(100, 100)->drawnSize(), 40);
}

TEST(Label, AnInsetKeepsTheLinesInFromBothSides)
{
    // Six characters fit 60 units; 80 less twice 15 leaves 50, so the second word wraps.
    const auto label = pixelLabel("ABC DE", {80, 100}).align(ui::topLeft).inset(15);
    EXPECT_EQ(label->textBounds().min().x, -40 + 15);
    EXPECT_EQ(label->textBounds().height, 23.75f);
    EXPECT_EQ(label.align(ui::topRight)->textBounds().max().x, 40 - 15);
    EXPECT_EQ(label->preferredWidth(), 60 + 30);
}

TEST(Label, ReadsNestedTagsAndShowsWhatIsNotOne)
{
    const auto label = pixelLabel("12<size=5><color=#AAB9C7>/ 40</color></size>!", {500, 50});
    EXPECT_EQ(label->plainText(), "12/ 40!");
    EXPECT_EQ(label->preferredWidth(), 50);
    for (const std::string_view text : {"<", "a < b > c", "</b>", "<size=x>", "<color=#12>", "<>"})
        EXPECT_EQ(label.text(text)->plainText(), text);
    EXPECT_EQ(label.text("<b>x</b>").noMarkup()->plainText(), "<b>x</b>");
}

TEST(Font, FallsBackGlyphByGlyph)
{
    Font::registerResources();
    const Shared<Font> font = resources::load<Font>("Fonts/PressStart2P-Regular");
    ASSERT_EQ(font, Font::pixel());
    EXPECT_EQ(&font->faceFor(U'Ğ'), &font->face());
    EXPECT_NE(&font->faceFor(U'✓'), &font->face());
}

TEST(Inspection, ListsOnlyTheTextsThatCanBeSeen)
{
    const auto canvas = ui::overlay("Canvas", 0);
    ui::label(canvas, "Shown", "<b>shown</b>");
    ui::label(canvas, "Blank", " ");
    ui::label(canvas, "Inactive", "inactive").hidden();
    ui::label(canvas, "Away", "away").at(5000, 0);
    ui::label(ui::node(canvas, "Group").group(0), "Faded", "faded");
    ui::label(ui::node(canvas, "Clip").clipChildren(), "Clipped", "clipped").at(0, 200);
    const auto disabled = ui::overlay("Disabled", 0);
    ui::label(disabled, "Off", "off");
    disabled->setEnabled(false);
    EXPECT_THAT(ui::visibleTexts(), testing::ElementsAre("shown"));
}

TEST(Inspection, NamesTheTextsThatAreCutCrossedOrAstray)
{
    const auto canvas = ui::overlay("Canvas", 0);
    const auto text = [](ui::Parent parent, std::string_view shown, Vec2 at, Vec2 size) {
        return ui::label(parent, "Label", shown).font(Font::pixel(), 10).at(at).size(size);
    };
    // Fine: a text that runs past its rectangle but stays on its panel, a caption set beside its
    // bar, and a crossing hidden by a panel drawn between the two texts (though that panel hides
    // the one beneath).
    text(ui::image(canvas, "Panel").at(-400, 200).size(200, 100), "RUNS ON", {0, 0}, {20, 10})
        .noWrap();
    text(ui::image(canvas, "Bar").at(-400, -200).size(200, 10), "LV 1", {-130, 0}, {50, 10});
    text(canvas, "UNDER", {-400, 0}, {100, 10});
    const auto cover = ui::image(canvas, "Cover").at(-400, 0).size(120, 40);
    text(cover, "OVER", {0, 0}, {100, 10});
    // Faults.
    text(canvas, "FIRST", {0, 0}, {100, 10});
    text(canvas, "SECOND", {20, 0}, {100, 10});
    text(canvas, "ABCDEFGHIJ", {0, 200}, {50, 100});
    text(canvas, "EDGE", {950, -300}, {100, 10});
    text(ui::image(canvas, "Button").at(300, 200).size(40, 20), "WIDE LABEL", {0, 0}, {40, 10})
        .noWrap();
    EXPECT_THAT(ui::textFaults(),
                testing::UnorderedElementsAre("\"FIRST\" overlaps \"SECOND\"",
                                              "\"ABCDEFGHIJ\" is cut", "\"EDGE\" leaves the screen",
                                              "\"WIDE LABEL\" leaves its panel",
                                              "\"UNDER\" is covered by Canvas/Cover"));
}

TEST(Inspection, NamesTheTextsHiddenByWhatIsDrawnLaterUnlessTheyLieBehindAScreen)
{
    const auto text = [](ui::Parent parent, std::string_view shown, Vec2 at) {
        return ui::label(parent, "Label", shown).font(Font::pixel(), 10).at(at).size(100, 10);
    };
    const auto hud = ui::overlay("Hud", 0);
    // Fine: a text on its own button, one under a faint veil, and one in the clear middle of a
    // picture that is opaque only at its edges.
    text(ui::image(hud, "Go").at(0, -400).size(80, 40), "GO", {0, 0});
    text(hud, "VEILED", {-300, 0});
    ui::image(hud, "Veil", {0, 0, 0, 0.3f}).at(-300, 0).size(200, 100);
    const auto rim = Texture::paint(8, 8, [](int x, int y) {
        return std::min({x, y, 7 - x, 7 - y}) == 0 ? colors::white : colors::clear;
    });
    rim->filter = Filter::Point;
    text(hud, "FRAMED", {300, 300});
    ui::image(hud, "Frame", Sprite::create(rim)).at(300, 300).size(200, 100);
    // Nor is a flash over the whole screen, which lets touches through.
    ui::image(ui::overlay("Flash", 5), "Flash", {1, 1, 1, 0.7f}).stretch().untouchable();
    // Nor is a badge wholly under a button of the same row, which stands in its place; a tag over
    // a part of a line is a fault.
    const auto row = ui::image(hud, "Row", {0.1f, 0.1f, 0.1f}).at(0, -200).size(400, 60);
    text(ui::image(row, "Badge").at(150, 0).size(40, 40), "?", {0, 0});
    ui::image(row, "Claim").at(150, 0).size(100, 50);
    text(ui::image(row, "Stripe").at(-100, 0).size(150, 40), "LINE", {-50, 0});
    ui::image(row, "Tag").at(-160, 0).size(20, 50);
    // Faults: a button built after a text, over most of it, and a sheet of a canvas nested in the
    // HUD's tree, which its sort order draws after all of the HUD, though the text comes later.
    text(hud, "AMMO", {-600, -400});
    ui::image(hud, "FireButton").at(-570, -400).size(60, 40);
    ui::image(ui::overlay("Inner", 1, {1920, 1080}, 0.5f, hud), "Sheet").at(400, 0).size(200, 50);
    text(hud, "LATER", {400, 0});
    text(hud, "SCORE", {0, 300});
    EXPECT_THAT(ui::textFaults(),
                testing::UnorderedElementsAre("\"AMMO\" is covered by Hud/FireButton",
                                              "\"LINE\" is covered by Row/Tag",
                                              "\"LATER\" is covered by Inner/Sheet"));

    // A modal screen with a backdrop over the whole HUD: what lies behind is not meant to be read,
    // not even where it crosses the modal's title. Its own title built before the backdrop is.
    const auto modal = ui::node(ui::overlay("Modal", 10), "Screen").stretch();
    text(modal, "HIDDEN TITLE", {0, 400});
    ui::image(modal, "Shade", {0, 0, 0, 0.8f}).stretch();
    text(modal, "PAUSED", {0, 300});
    text(modal, "ALTAR", {700, -450});
    // A pop-up over the modal may show on its own card, but not over the modal's lines; a bare
    // caption of another canvas does not belong over the modal at all.
    const auto card = ui::image(ui::overlay("Toasts", 20), "Card", {0.1f, 0.1f, 0.1f, 0.95f})
                          .at(700, -440)
                          .size(300, 60);
    text(card, "QUEST DONE", {0, 0});
    text(ui::overlay("Caption", 15), "IMMUNE", {0, -300});
    EXPECT_THAT(ui::textFaults(),
                testing::UnorderedElementsAre("\"HIDDEN TITLE\" is covered by Screen/Shade",
                                              "\"ALTAR\" is covered by Toasts/Card",
                                              "\"IMMUNE\" is drawn over Screen/Shade"));
}

/// What a screen with a backdrop leaves to be pressed: its own buttons and those of the canvases
/// over it, not the HUD's beneath.
TEST(Inspection, ListsTheAreasInFrontOfTheBackdropOfTheScreenInFront)
{
    const auto named = [](const std::vector<ui::SeenArea>& areas) {
        std::vector<std::string> names;
        for (const ui::SeenArea& area : areas)
            names.push_back(area.object->name);
        return names;
    };
    ui::button(ui::overlay("Hud", 0), "Fire", colors::white).at(700, -400).size(100, 100);
    const auto modal = ui::node(ui::overlay("Modal", 10), "Screen").stretch();
    ui::button(modal, "Early", colors::white).at(0, 400).size(100, 50);
    ui::image(modal, "Shade", {0, 0, 0, 0.8f}).stretch();
    ui::button(modal, "Close", colors::white).at(0, -400).size(100, 50);
    ui::button(ui::overlay("Toasts", 20), "Card", colors::white).at(700, -440).size(300, 60);
    EXPECT_THAT(named(ui::seenAreas()), testing::ElementsAre("Fire", "Early", "Close", "Card"));
    EXPECT_THAT(named(ui::seenAreasInFront()), testing::ElementsAre("Close", "Card"));
}

TEST(WorldText, IsATenthOfAMetreForEachFontUnit)
{
    const Ref<WorldText> sign = Object::create("Sign")->add<WorldText>();
    sign->text = "123";
    sign->font = Font::pixel();
    sign->fontSize = 40;
    sign->characterSize = 0.05f;
    sign->object()->setPosition({1, 2, 3});
    EXPECT_THAT(sign->bounds().center, isNear({1, 2, 3}));
    EXPECT_THAT(sign->bounds().size(), isNear({0.6f, 0.2f, 0}));
}

}  // namespace
