#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/detail/glyph_atlas.h"
#include "platform/ui/detail/typeface.h"

#include <gtest/gtest.h>

using namespace ui::detail;

// The pages are kept within a scene, and the next scene starts on a fresh one: what the scene
// before drew is not held for it.
TEST(GlyphAtlas, AGlyphKeepsItsPageWithinASceneAndTheNextSceneStartsAfresh)
{
    const Typeface face("LiberationSans-Regular.ttf", Typeface::Kind::Smooth);
    const Shared<Texture> page = atlasGlyph(face, U'A', 20, false).page;
    ASSERT_TRUE(page);
    const std::vector<Pixel> withA(page->pixels().begin(), page->pixels().end());
    EXPECT_EQ(atlasGlyph(face, U'B', 20, false).page, page);

    scenes::add("Fresh", [] {});
    scenes::load("Fresh");
    scenes::finishPendingLoad();
    const Shared<Texture> fresh = atlasGlyph(face, U'A', 20, false).page;
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, page);
    EXPECT_EQ(page.use_count(), 1) << "the old page is still held";
    EXPECT_TRUE(std::ranges::equal(fresh->pixels(), withA)) << "drawn otherwise";
}
