#include "campaign/story/zincir_cizici.h"

#include "content/props/chain_resource.h"
#include "platform/render/shapes.h"
#include "support/frames.h"
#include "support/matchers.h"

#include <gtest/gtest.h>

namespace {

/// A drawer with its own ring, between two fixed points.
Ref<ZincirCizici> chainBetween(Vec3 from, Vec3 to)
{
    return Object::create("Chain")->add<ZincirCizici>([&](ZincirCizici& it) {
        it.halkaMesh = shapeMesh(Shape::Cube);
        it.halkaMat = Material::lit();
        it.bas = from;
        it.son = to;
    });
}

Vec3 placeOf(const Mat4& ring)
{
    return Vec3(ring[3]);
}

TEST(ChainDrawer, LaysARingEveryStepAndNothingForEndsTooClose)
{
    const Ref<ZincirCizici> metre = chainBetween({0, 1, 0}, {1, 1, 0});
    const Ref<ZincirCizici> tooShort = chainBetween({0, 1, 0}, {0.02f, 1, 0});
    const Ref<ZincirCizici> hidden = chainBetween({0, 1, 0}, {1, 1, 0});
    hidden->gorunur = false;
    runFrames();
    ASSERT_EQ(metre->Halkalar().size(), 15u);
    EXPECT_THAT(placeOf(metre->Halkalar().front()), isNear({0, 1, 0}));
    EXPECT_THAT(placeOf(metre->Halkalar().back()), isNear({1, 1, 0}));
    EXPECT_TRUE(tooShort->Halkalar().empty());
    EXPECT_TRUE(hidden->Halkalar().empty());

    // Each ring stands along the chain, and every other one is turned a quarter about it.
    const Mat4& first = metre->Halkalar()[0];
    const Mat4& second = metre->Halkalar()[1];
    EXPECT_THAT(transformVector(first, axis::forward), isNear(axis::right));
    EXPECT_NEAR(dot(transformVector(first, axis::up), transformVector(second, axis::up)), 0, 1e-4f);
}

TEST(ChainDrawer, ALongChainSpreadsItsRingsAndAVerticalOneStillDraws)
{
    const Ref<ZincirCizici> longOne = chainBetween({0, 0, 0}, {0, 0, 60});
    const Ref<ZincirCizici> upright = chainBetween({0, 0, 0}, {0, 3, 0});
    runFrames();
    ASSERT_EQ(longOne->Halkalar().size(), std::size_t{ZincirCizici::MAKS});
    EXPECT_THAT(placeOf(longOne->Halkalar().back()), isNear({0, 0, 60}));
    ASSERT_EQ(upright->Halkalar().size(), 43u);
    for (const Mat4& ring : upright->Halkalar())
        EXPECT_TRUE(isFinite(placeOf(ring)));
}

TEST(ChainDrawer, SagsAtItsMiddleWithItsEndsInPlaceAndFollowsMovingEnds)
{
    const Ref<ZincirCizici> chain = chainBetween({0, 2, 0}, {2, 2, 0});
    chain->sarkma = 0.5f;
    runFrames();
    const std::span<const Mat4> rings = chain->Halkalar();
    ASSERT_EQ(rings.size() % 2, 1u);
    EXPECT_THAT(placeOf(rings[rings.size() / 2]), isNear({1, 1.5f, 0}, 1e-3f));
    EXPECT_THAT(placeOf(rings.front()), isNear({0, 2, 0}));
    EXPECT_THAT(placeOf(rings.back()), isNear({2, 2, 0}));

    const Ref<Object> hand = Object::create("Hand");
    hand->setPosition({5, 1, 0});
    chain->basT = hand;
    chain->basYerelKayma = {0, 0, 1};
    chain->sarkma = 0;
    runFrames();
    EXPECT_THAT(chain->BasNoktasi(), isNear({5, 1, 1}));
    EXPECT_THAT(placeOf(chain->Halkalar().front()), isNear({5, 1, 1}));
}

TEST(ChainDrawer, TakesItsRingFromTheChainResourceWhenItHasNone)
{
    registerChainResource();
    const Ref<ZincirCizici> chain = Object::create("Chain")->add<ZincirCizici>();
    EXPECT_TRUE(chain->Hazir());
    EXPECT_TRUE(chain->halkaMesh && chain->halkaMat);
    // The resource's ring lies along +z and is about as long as two steps of the chain.
    const Bounds ring = chain->halkaMesh->bounds();
    EXPECT_GT(ring.size().z, 1.5f * chain->adim);
    EXPECT_LT(ring.size().x, ring.size().z);
}

}  // namespace
