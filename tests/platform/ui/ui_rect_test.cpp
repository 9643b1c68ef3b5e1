/*
 * Checks the arithmetic of UI rectangles: canvas scaling, anchors and offsets, conversion between
 * screen and local points, and column layout. Expected numbers are in screen pixels or canvas
 * units, with the origin at the bottom left and y upwards. Apart from the test that resizes it,
 * the tests count on a screen of 1280 by 720.
 */
#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "support/matchers.h"

namespace {

auto isAt(float x, float y)
{
    return isWithinDistanceOf(Vec2(x, y), 0.01f);
}

TEST(Canvas, ScalesWithTheWidthTheHeightOrTheirGeometricMean)
{
    // Against 1920 by 1080 the width ratio is 2 and the height ratio 0.5. Halfway between them the
    // scale is sqrt(2 * 0.5) = 1, where a plain average would give 1.25. By height alone it is
    // 0.5, so the canvas measures 3840 / 0.5 = 7680 across.
    screen::resize(3840, 540);
    EXPECT_FLOAT_EQ(ui::overlay("Width", 0, {1920, 1080}, 0)->scaleFactor(), 2);
    EXPECT_FLOAT_EQ(ui::overlay("Both", 0, {1920, 1080}, 0.5f)->scaleFactor(), 1);
    EXPECT_THAT(ui::overlay("Height", 0, {1920, 1080}, 1).rect()->size(), isAt(7680, 1080));
}

TEST(Canvas, IgnoresThePoseOfWhatCarriesIt)
{
    const Ref<Object> carrier = Object::create("Carrier");
    carrier->setLocalPose({5, 6, 7}, euler(10, 20, 30), Vec3(3));
    const auto canvas = ui::overlay("Canvas", 0, {1920, 1080}, 1, carrier);
    const Rect bounds = ui::node(canvas, "All").stretch().rect()->screenBounds();
    EXPECT_THAT(bounds.min(), isAt(0, 0));
    EXPECT_THAT(bounds.max(), isAt(1280, 720));
}

TEST(UiRect, AnchorsOffsetsAndSizeAreViewsOfOneState)
{
    const auto canvas = ui::overlay("Canvas", 0, {1280, 720});
    // The anchors span 640 by 720, and the offsets cut that to the area from (10, 20) to (610,
    // 680). The top left pivot is then at (10, 680), which is (10, -40) from the anchors' own top
    // left.
    const Ref<UiRect> rect = ui::node(canvas, "Half")
                                 .anchors({0, 0}, {0.5f, 1})
                                 .pivot(ui::topLeft)
                                 .offsets({10, 20}, {-30, -40});
    EXPECT_THAT(rect->size(), isAt(600, 660));
    EXPECT_THAT(rect->anchoredPosition, isAt(10, -40));
    EXPECT_THAT(rect->screenCorners()[0], isAt(10, 20));

    // The pivot stays where it is, so the new size grows right and down from (10, 680) and the
    // lower offset becomes 680 - 50 = 630.
    rect->setSize({100, 50});
    EXPECT_THAT(rect->offsetMin(), isAt(10, 630));
    EXPECT_THAT(rect->screenCorners()[2], isAt(110, 680));
}

TEST(UiRect, ConvertsThroughTurnedAndScaledParents)
{
    const auto canvas = ui::overlay("Canvas", 0, {640, 360});
    // The canvas doubles 640 by 360 to fill the screen and the dial doubles again. Turned by 90
    // degrees, (10, 0) becomes (0, 10), and 10 * 4 = 40 pixels above the middle.
    const auto dial = ui::node(canvas, "Dial").angle(90).scale(2);
    const Ref<UiRect> mark = ui::node(dial, "Mark").at(10, 0);
    EXPECT_THAT(mark->screenPosition(), isAt(640, 400));

    mark->setScreenPosition({600, 360});
    EXPECT_THAT(mark->anchoredPosition, isAt(0, 10));
    EXPECT_THAT(mark->toLocal(mark->toScreen({3, 4})), isAt(3, 4));

    // A scale of zero cannot be inverted. The conversion answers the origin instead of infinities,
    // and the rectangle contains no point, not even the one it has shrunk to.
    dial.scale(0);
    EXPECT_THAT(mark->toLocal({1, 1}), isAt(0, 0));
    EXPECT_FALSE(mark->containsScreenPoint({640, 360}));
}

TEST(ColumnLayout, StacksActiveRowsAndGrowsWithWrappedText)
{
    const auto column = ui::column(ui::overlay("Canvas", 0, {1280, 720}), "Column", 4)
                            .pin(ui::topLeft)
                            .set(&ColumnLayout::fitsHeight, true);
    ui::node(column, "Gap").minHeight(30);
    // An inactive row takes neither its 500 nor a gap of 4.
    ui::node(column, "Hidden").minHeight(500).hidden();
    const auto line = ui::label(column, "Line", "ONE TWO").font(Font::pixel(), 20).minHeight(28);
    // The wrapped text needs 47.5, more than its minimum of 28. It starts at 720 - 30 - 4 = 686,
    // and the column is 30 + 4 + 47.5 = 81.5 high.
    column->apply();
    EXPECT_THAT(line.rect()->size(), isAt(100, 47.5f));
    EXPECT_THAT(line.rect()->screenCorners()[1], isAt(0, 686));
    EXPECT_FLOAT_EQ(column.rect()->height(), 81.5f);
}

}  // namespace
