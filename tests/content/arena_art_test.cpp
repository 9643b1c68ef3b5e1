#include "content/textures/arena_materials.h"
#include "endless/arenas/arazi.h"
#include "platform/render/material.h"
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
