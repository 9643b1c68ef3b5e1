/*
 * Follows single shards from Yarat, which makes one, through Firlat, which gives it a velocity and
 * a lifetime, to their end. The tests step the frames themselves, and a Ref that turns false tells
 * that its shard has been destroyed. The last test covers how colour picks the material and index
 * picks the colour.
 */
#include "campaign/chapter6/zaman_parcasi.h"

#include "platform/render/renderer.h"
#include "support/frames.h"
#include "support/matchers.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeShard, OneNeverLaunchedGoesWithItsFirstFrameAndALaunchLivesAtLeastAFifth)
{
    const Ref<ZamanKirintisi> idle = ZamanKirintisi::Yarat({0, 1, 0}, 0.1f, ZamanKirintisi::cyan);
    const Ref<ZamanKirintisi> brief = ZamanKirintisi::Yarat({0, 1, 0}, 0.1f, ZamanKirintisi::cyan);
    brief->Firlat({0, 0, 0}, 0.1f);
    // The 0.1 s asked for is raised to 0.2 s, so this shard outlives the two frames that end the
    // idle one.
    EXPECT_FLOAT_EQ(brief->omur, 0.2f);
    runFrames(2);
    EXPECT_FALSE(idle);
    ASSERT_TRUE(brief);
    runSeconds(0.2f);
    EXPECT_FALSE(brief);
}

TEST(TimeShard, FallsTumblesAndShrinksOverTheLastTwoFifthsOfItsLife)
{
    const Ref<ZamanKirintisi> shard = ZamanKirintisi::Yarat({0, 5, 0}, 0.2f, ZamanKirintisi::altin);
    shard->Firlat({3, 0, 0}, 1);
    const Quat turned = shard->rotation();
    runSeconds(0.5f);
    const Vec3 at = shard->position();
    EXPECT_NEAR(at.x, 1.5f, 0.05f);
    EXPECT_LT(at.y, 5 - 1);
    EXPECT_GT(angleBetween(turned, shard->rotation()), 10);
    EXPECT_THAT(shard->object()->localScale(), isNear(Vec3(0.2f)));
    runSeconds(0.3f);
    // Shrinking takes the last 0.4 s of the 1 s life: at 0.8 s half of that is gone, and 0.2 has
    // become 0.1.
    EXPECT_THAT(shard->object()->localScale(), isNear(Vec3(0.1f), 0.01f));

    shard->setEnabled(false);
    const Vec3 held = shard->position();
    // Longer than the 0.2 s of life left, so its age must stand still along with its motion.
    runSeconds(1);
    ASSERT_TRUE(shard) << "switched off, it waits for its owner";
    EXPECT_THAT(shard->position(), isNear(held));
}

TEST(TimeShard, AGoldenColourPicksTheGoldMaterialAndEveryThirdShardIsGold)
{
    // Red alone differs between these two colours: 0.61 counts as gold, 0.6 does not.
    EXPECT_TRUE(ZamanKirintisi::AltinMi({0.61f, 0.51f, 0.39f}));
    EXPECT_FALSE(ZamanKirintisi::AltinMi({0.6f, 0.51f, 0.39f}));
    const Ref<ZamanKirintisi> gold = ZamanKirintisi::Yarat({0, 1, 0}, 0.1f, {0.61f, 0.51f, 0.39f});
    const Ref<ZamanKirintisi> cyan = ZamanKirintisi::Yarat({0, 1, 0}, 0.1f, {0.6f, 0.51f, 0.39f});
    EXPECT_EQ(gold->get<Renderer>()->material(), ZamanKirintisi::AltinMat());
    EXPECT_EQ(cyan->get<Renderer>()->material(), ZamanKirintisi::CyanMat());
    EXPECT_EQ(gold->get<MeshRenderer>()->mesh, cyan->get<MeshRenderer>()->mesh);
    EXPECT_TRUE(ZamanKirintisi::CyanMat()->emissive);
    EXPECT_FALSE(gold->get<Renderer>()->castsShadows);
    EXPECT_EQ(ZamanKirintisi::Renk(0), ZamanKirintisi::altin);
    EXPECT_EQ(ZamanKirintisi::Renk(1), ZamanKirintisi::cyan);
    EXPECT_EQ(ZamanKirintisi::Renk(3), ZamanKirintisi::altin);
}

}  // namespace
