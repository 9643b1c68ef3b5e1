#include "platform/render/overlay.h"
#include "platform/render/texture.h"
#include "platform/ui/builder.h"
#include "platform/ui/detail/quad.h"
#include "support/frames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Painting : public testing::Test {
protected:
    std::span<const OverlayVertex> paint()
    {
        batch.clear();
        render::fillOverlay.raise(batch);
        return batch.vertices();
    }

    /// The distinct x of all corners.
    std::set<int> columns()
    {
        std::set<int> found;
        for (const OverlayVertex& vertex : paint())
            found.insert(roundToInt(vertex.position.x));
        return found;
    }

    /// Every texel that the painted glyphs show is clear or solid. Only their own cells of the
    /// atlas: a page is shared with whatever text the process drew before, smooth fonts among it.
    bool glyphsAreSharp()
    {
        for (const OverlayBatch::Run& run : batch.runs()) {
            const Texture& atlas = *run.texture;
            const Int2 size = atlas.size();
            const auto indices = batch.indices().subspan(run.firstIndex, run.indexCount);
            for (int quad = indices.front() / 4; quad <= indices.back() / 4; ++quad) {
                Vec2 low{1};
                Vec2 high{0};
                for (const OverlayVertex& corner : batch.vertices().subspan(quad * 4, 4)) {
                    low = min(low, corner.uv);
                    high = max(high, corner.uv);
                }
                for (int y = roundToInt(low.y * float(size.y));
                     y < roundToInt(high.y * float(size.y)); ++y)
                    for (int x = roundToInt(low.x * float(size.x));
                         x < roundToInt(high.x * float(size.x)); ++x) {
                        const float alpha = atlas.pixel(x, y).a;
                        if (alpha != 0 && alpha != 1)
                            return false;
                    }
            }
        }
        return true;
    }

    /// The left edge of each glyph's quad.
    std::vector<float> glyphEdges()
    {
        std::vector<float> edges;
        const auto vertices = paint();
        for (size_t i = 0; i < vertices.size(); i += 4)
            edges.push_back(vertices[i].position.x);
        return edges;
    }

    ui::Builder<Canvas> canvas = ui::overlay("Canvas", 0, {1280, 720});
    OverlayBatch batch;
};

TEST_F(Painting, SlicedBordersKeepTheirSizeUntilTheyWouldOverlap)
{
    const auto frame = ui::image(canvas, "Frame", Sprite::create(Texture::create(32, 32), 50, 8))
                           .pin(ui::bottomLeft)
                           .sliced();
    EXPECT_EQ(columns(), (std::set{0, 16, 84, 100}));
    frame.sliced(2);
    EXPECT_EQ(columns(), (std::set{0, 8, 92, 100}));
    frame.size(10, 100);
    EXPECT_EQ(columns(), (std::set{0, 5, 10}));
}

TEST_F(Painting, FillsNeedNoSpriteAndAspectIsKept)
{
    const auto image = ui::image(canvas, "Bar").pin(ui::bottom).filled(0.3f);
    EXPECT_EQ(columns(), (std::set{590, 620}));
    image.filled(0.25f, Image::Mode::FillAnticlockwise);
    EXPECT_EQ(columns(), (std::set{590, 640}));
    image.filled(0, Image::Mode::FillClockwise);
    EXPECT_TRUE(paint().empty());
    image.filled(7).sprite(Sprite::create(Texture::create(8, 16))).keepAspect();
    EXPECT_EQ(columns(), (std::set{615, 665}));
}

TEST_F(Painting, GroupsFadeAGraphicAndItsShadowUnderADisabledParent)
{
    const auto outer = ui::image(canvas, "Outer").group(0.5f);
    outer->setEnabled(false);
    ui::image(outer, "Inner", colors::red).group(0.5f).shadow({2, -2}, colors::black);
    const auto vertices = paint();
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[0].color, colors::black.withAlpha(0.25f));
    EXPECT_EQ(vertices[4].color, colors::red.withAlpha(0.25f));
    EXPECT_EQ(vertices[0].position - vertices[4].position, Vec2(2, -2));
}

TEST_F(Painting, PixelGlyphsAreSharpAndAccentsLeaveCapitalsTheirHeight)
{
    const auto label = ui::label(canvas, "Label").font(Font::pixel(), 16).at(0.3f, 0.4f);
    const auto heightOf = [&](std::string_view letter) {
        label.text(letter);
        const auto corners = paint();
        EXPECT_EQ(corners[0].position, round(corners[0].position));
        EXPECT_TRUE(glyphsAreSharp()) << letter;
        return corners[1].position.y - corners[0].position.y;
    };
    const float capital = heightOf("I");
    for (const std::string_view letter : {"İ", "Ş", "Ğ", "Ç", "Ö", "Ü", "Ñ"})
        EXPECT_GE(heightOf(letter), capital + 4) << letter;
}

TEST_F(Painting, GlyphsStandWholePixelsApartAtScalesThatAreNotWhole)
{
    // Only what rounding in floats leaves; a fault is half a pixel or a whole one.
    constexpr float pixelSlop = 0.01f;
    // The word twice: each letter is as far from its double as every other letter is from its.
    constexpr std::string_view word = "PUÑETAZO ";
    const auto label = ui::label(canvas, "Label", std::string(word) + std::string(word))
                           .size(900, 100)
                           .at(0.3f, 0.4f);
    for (const Shared<Font>& font : {Font::pixel(), Font::standard()}) {
        for (const float scale : {0.5625f, 0.83f, 1.37f, 2.15f}) {
            label.font(font, 17).scale(scale);
            const std::vector<float> edges = glyphEdges();
            ASSERT_EQ(edges.size(), 16u);
            const size_t letters = edges.size() / 2;
            for (size_t i = 0; i < letters; ++i) {
                EXPECT_NEAR(edges[i], std::round(edges[i]), pixelSlop) << scale << " " << i;
                EXPECT_NEAR(edges[i + letters] - edges[i], edges[letters] - edges[0], pixelSlop)
                    << scale << " " << i;
            }
            // The layout's width is the one drawn: the last glyph's cell ends where it says.
            const Rect bounds = label->screenTextBounds();
            if (font == Font::pixel()) {
                EXPECT_TRUE(glyphsAreSharp()) << scale;
                const float cell = (edges[letters] - edges[0]) / static_cast<float>(letters + 1);
                EXPECT_NEAR(cell, std::round(cell), pixelSlop) << scale;
                EXPECT_NEAR(bounds.width, cell * static_cast<float>(2 * (letters + 1)), pixelSlop)
                    << scale;
            }
        }
    }
    label.font(Font::pixel(), 17).bold().scale(1.37f);
    glyphEdges();
    EXPECT_TRUE(glyphsAreSharp());
}

TEST_F(Painting, PixelGlyphsSmallerThanTheirGridKeepEveryRow)
{
    // Down the middle of an E: its three bars, none of them rounded away.
    ui::label(canvas, "Label", "E").font(Font::pixel(), 7).at(0.3f, 0.4f);
    const auto corners = paint();
    const Texture& atlas = *batch.runs()[0].texture;
    const Vec2 low = min(corners[0].uv, corners[2].uv) * Vec2(atlas.size());
    const Vec2 high = max(corners[0].uv, corners[2].uv) * Vec2(atlas.size());
    const int x = roundToInt((low.x + high.x) / 2);
    int bars = 0;
    bool inked = false;
    for (int y = roundToInt(low.y); y < roundToInt(high.y); ++y) {
        const bool now = atlas.pixel(x, y).a > 0.5f;
        bars += now && !inked;
        inked = now;
    }
    EXPECT_EQ(bars, 3);
}

/// Glyphs too large for one page of the atlas spread over several; an outlined and shadowed text of
/// them takes a run for each page in its shadow, in its outline and in its letters, and not one for
/// every change of page along each of its ten copies.
TEST_F(Painting, AnEdgedTextSpreadOverPagesTakesARunForEachPageOfEachPart)
{
    ui::label(canvas, "Big", "ABCDEF")
        .font(Font::pixel(), 200)
        .size(1280, 400)
        .outline({4, -4}, colors::black)
        .shadow({8, -8}, colors::red);
    paint();
    std::set<const Texture*> pages;
    for (const OverlayBatch::Run& run : batch.runs())
        pages.insert(run.texture);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(batch.runs().size(), 3 * pages.size());
    EXPECT_EQ(batch.vertices().size(), 10u * 6 * 4);
}

TEST_F(Painting, GlyphsOfSizesNoLongerShownAreFreed)
{
    const auto label = ui::label(canvas, "Pulse", "ABCDEFGHIJKLMNOP").font(Font::pixel());
    std::vector<ui::detail::Quad> quads;
    label->appendQuads({}, 1, quads);
    const std::weak_ptr firstPage = quads.at(0).texture;
    quads.clear();
    for (int size = 100; size < 130; ++size) {
        label.fontSize(size);
        runFrames();
        EXPECT_EQ(paint().size(), 64u);
    }
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
