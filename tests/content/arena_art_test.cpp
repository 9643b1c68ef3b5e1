#include "content/props/arena_props.h"
#include "content/textures/arena_materials.h"
#include "endless/arenas/arazi.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

TEST(ArenaArt, TheVolcanoGroundHasTheAverageThatItsTintsDivideBy)
{
    registerArenaMaterials();
    const Color average =
        resources::load<Material>("Zemin/Volkan")->texture()->resized(1, 1)->pixel(0, 0);
    EXPECT_NEAR(average.r, 0.225f, 0.02f);
    EXPECT_NEAR(average.g, 0.223f, 0.02f);
    EXPECT_NEAR(average.b, 0.254f, 0.02f);
}

TEST(ArenaArt, TheRimRisesToTheWallsButLeavesTheSkyOpenAtTheCorners)
{
    for (float bearing = 0; bearing < 360; bearing += 15) {
        EXPECT_NEAR(arazi::KenarYuksekligi({190, bearing}, 172), 14.58f, 0.01f);
        EXPECT_LT(arazi::KenarYuksekligi({283, bearing}, 172), 50);
    }
}

/// Scenery that the arenas size as a cube swaps the cube for its own shape, so the shape must keep
/// within the cube or the sizes the arenas give it no longer hold.
TEST(ArenaArt, TheCracksShapeKeepsWithinTheCubeItIsSizedAs)
{
    registerArenaProps();
    const Shared<Mesh> crack = resources::load<Mesh>("SonsuzDekor/Catlak");
    ASSERT_TRUE(crack);
    const Bounds shape = crack->bounds();
    EXPECT_TRUE(Bounds::ofSize(Vec3(0), Vec3(1.001f)).contains(shape.min()));
    EXPECT_TRUE(Bounds::ofSize(Vec3(0), Vec3(1.001f)).contains(shape.max()));
    EXPECT_GT(shape.size().z, 0.99f) << "it runs the whole length that it is given";
    EXPECT_GT(crack->triangleCount(), 12) << "a plain plank";
}
