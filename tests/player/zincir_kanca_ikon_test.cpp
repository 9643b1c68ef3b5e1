/*
 * Checks the painted shapes of the hook's icon: a disc read back from its texture, and a ring and
 * a hook sampled straight from their pixel functions. Those two take coordinates from the middle,
 * on a scale where the disc's rim lies near radius 1.
 */
#include "player/zincir_kanca_ikon.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

namespace {

int alphaAt(const Shared<Sprite>& sprite, int x, int y)
{
    // Pixels lie row after row, so x and y must both be below boyut; nothing checks them here.
    return sprite->texture->pixels()[static_cast<std::size_t>(y * ZincirIkon::boyut + x)].a;
}

TEST(ChainIcon, TheDiscIsSolidInsideAndClearFromItsRimOn)
{
    const Shared<Sprite>& disc = ZincirIkon::Daire();
    EXPECT_EQ(disc->texture->width(), ZincirIkon::boyut);
    EXPECT_EQ(alphaAt(disc, 64, 64), 255);
    EXPECT_GT(alphaAt(disc, 0, 64), 0) << "its centre lies at radius 0.992";
    EXPECT_EQ(alphaAt(disc, 0, 50), 0) << "and this one at 1.014";
    EXPECT_EQ(alphaAt(disc, 0, 0), 0);
    EXPECT_EQ(&*ZincirIkon::Daire(), &*disc) << "painted once";
}

TEST(ChainIcon, TheRingIsABandAboutRadiusPointNineThree)
{
    struct Case {
        float offset;
        float alpha;
    };
    for (const Case it : {Case{0, 1}, Case{0.028f, 1}, Case{-0.028f, 1}, Case{0.045f, 0},
                          Case{-0.06f, 0}, Case{0.036f, 0.54f}}) {
        EXPECT_NEAR(ZincirIkon::HalkaPiksel(0.93f + it.offset, 0), it.alpha, 0.01f) << it.offset;
    }
}

TEST(ChainIcon, TheHookTrailsItsChainToTheLowerLeftAndPointsToTheUpperRight)
{
    // Both coordinates times 0.7071 put the sample at distance |a| from the middle on the
    // diagonal: 0.47 gives about (0.33, 0.33).
    const auto along = [](float a) { return ZincirIkon::KancaPiksel(a * 0.7071f, a * 0.7071f); };
    EXPECT_EQ(along(0.47f), 1) << "the point";
    EXPECT_EQ(along(0.02f), 1) << "the shank";
    EXPECT_EQ(along(-0.44f), 1) << "the link seen edge on";
    EXPECT_EQ(along(-0.78f + 0.2f), 1) << "the first link's rim";
    EXPECT_EQ(along(-0.78f), 0) << "its hole";
    EXPECT_EQ(along(0.9f), 0);
    EXPECT_EQ(ZincirIkon::KancaPiksel(0.7f, -0.7f), 0) << "nothing off the diagonal";
}

}  // namespace
