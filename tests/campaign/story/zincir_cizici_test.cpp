/*
 * Builds chain drawers in small scenes, runs frames, then reads back the ring transforms they
 * computed. Ring lists are checked after runFrames(), since edits to the ends, sag, path or
 * material alpha reach them there. Expected ring counts follow from the chain's length:
 * ceil(length / 0.072) + 1, up to a cap of MAKS. The last test instead covers where a drawer gets
 * its mesh and material, and needs no frames.
 */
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
    // Mesh and material are both given here, so tests using this helper need no registered chain
    // resource.
    return Object::create("Chain")->add<ZincirCizici>([&](ZincirCizici& it) {
        it.halkaMesh = shapeMesh(Shape::Cube);
        it.halkaMat = Material::lit();
        it.bas = from;
        it.son = to;
    });
}

Vec3 placeOf(const Mat4& ring)
{
    // Column 3 of the matrix holds the translation; the conversion drops its w.
    return Vec3(ring[3]);
}

TEST(ChainDrawer, LaysARingEveryStepAndNothingForEndsTooClose)
{
    const Ref<ZincirCizici> metre = chainBetween({0, 1, 0}, {1, 1, 0});
    // The ends are 0.02 apart, well under one step of 0.072, so no ring is laid, not even one at
    // each end.
    const Ref<ZincirCizici> tooShort = chainBetween({0, 1, 0}, {0.02f, 1, 0});
    const Ref<ZincirCizici> hidden = chainBetween({0, 1, 0}, {1, 1, 0});
    hidden->gorunur = false;
    runFrames();
    // One metre gives ceil(1 / 0.072) = 14 gaps, and so 15 rings with one on each end.
    ASSERT_EQ(metre->Halkalar().size(), 15u);
    EXPECT_THAT(placeOf(metre->Halkalar().front()), isNear({0, 1, 0}));
    EXPECT_THAT(placeOf(metre->Halkalar().back()), isNear({1, 1, 0}));
    EXPECT_TRUE(tooShort->Halkalar().empty());
    EXPECT_TRUE(hidden->Halkalar().empty());

    // Each ring stands along the chain, and every other one is turned a quarter about it.
    const Mat4& first = metre->Halkalar()[0];
    const Mat4& second = metre->Halkalar()[1];
    EXPECT_THAT(transformVector(first, axis::forward), isNear(axis::right));
    // Perpendicular up vectors have a dot product of 0, which is the quarter turn between
    // neighbours.
    EXPECT_NEAR(dot(transformVector(first, axis::up), transformVector(second, axis::up)), 0, 1e-4f);
}

TEST(ChainDrawer, ALongChainSpreadsItsRingsAndAVerticalOneStillDraws)
{
    const Ref<ZincirCizici> longOne = chainBetween({0, 0, 0}, {0, 0, 60});
    const Ref<ZincirCizici> upright = chainBetween({0, 0, 0}, {0, 3, 0});
    runFrames();
    // By the step alone, 60 m would take ceil(60 / 0.072) + 1 = 835 rings. The count stops at
    // MAKS, and the gaps widen so that the last ring still reaches the end.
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
    // Only an odd count has a ring exactly halfway: of 29 rings, index 14 has 14 on either side.
    // The sag of 0.5 lowers that one from 2 to 1.5.
    ASSERT_EQ(rings.size() % 2, 1u);
    EXPECT_THAT(placeOf(rings[rings.size() / 2]), isNear({1, 1.5f, 0}, 1e-3f));
    EXPECT_THAT(placeOf(rings.front()), isNear({0, 2, 0}));
    EXPECT_THAT(placeOf(rings.back()), isNear({2, 2, 0}));

    const Ref<Object> hand = Object::create("Hand");
    hand->setPosition({5, 1, 0});
    // The object takes over from the fixed start point. It is not rotated, so the local offset
    // simply adds: {5, 1, 0} + {0, 0, 1} = {5, 1, 1}.
    chain->basT = hand;
    chain->basYerelKayma = {0, 0, 1};
    chain->sarkma = 0;
    runFrames();
    EXPECT_THAT(chain->BasNoktasi(), isNear({5, 1, 1}));
    EXPECT_THAT(placeOf(chain->Halkalar().front()), isNear({5, 1, 1}));
}

TEST(ChainDrawer, FollowsAPathOfManyPointsAndTheEditsToIt)
{
    // Two metres along x, then two up: a corner, with a point repeated on it.
    const Ref<ZincirCizici> chain = chainBetween({50, 0, 0}, {60, 0, 0});
    // The path wins over the two ends given above, which lie far off at x = 50 and 60 so that a
    // mix-up would show. The repeated point makes a stretch of zero length, which has no direction
    // of its own.
    chain->noktalar = {{0, 1, 0}, {2, 1, 0}, {2, 1, 0}, {2, 3, 0}};
    runFrames();
    EXPECT_THAT(chain->BasNoktasi(), isNear({0, 1, 0}));
    EXPECT_THAT(chain->SonNoktasi(), isNear({2, 3, 0}));
    const std::span<const Mat4> rings = chain->Halkalar();
    ASSERT_EQ(rings.size(), 57u);  // ceil(4 / 0.072) + 1
    EXPECT_THAT(placeOf(rings.front()), isNear({0, 1, 0}));
    EXPECT_THAT(placeOf(rings.back()), isNear({2, 3, 0}));
    for (const Mat4& ring : rings) {
        const Vec3 at = placeOf(ring);
        const bool onFloor = std::abs(at.y - 1) < 1e-4f && at.x > -1e-4f && at.x < 2 + 1e-4f;
        const bool onRise = std::abs(at.x - 2) < 1e-4f && at.y > 1 - 1e-4f && at.y < 3 + 1e-4f;
        EXPECT_TRUE(onFloor || onRise) << at.x << ", " << at.y;
    }
    // Rings stand along the stretch that they lie on: the first along x, the last upright.
    EXPECT_THAT(transformVector(rings.front(), axis::forward), isNear(axis::right));
    EXPECT_THAT(normalized(transformVector(rings.back(), axis::forward)), isNear(axis::up));

    // The point is changed in place with no call to announce it; the next frame must pick it up.
    chain->noktalar.back() = {2, 1, 2};
    runFrames();
    EXPECT_THAT(placeOf(chain->Halkalar().back()), isNear({2, 1, 2}));
}

TEST(ChainDrawer, ItsOwnMaterialFadesItAloneAndHidesItAtNothing)
{
    const Ref<ZincirCizici> fading = chainBetween({0, 1, 0}, {1, 1, 0});
    const Ref<ZincirCizici> other = chainBetween({0, 2, 0}, {1, 2, 0});
    // Sharing has to come before KendiMalzemesi(), which puts a separate material into the fading
    // drawer and leaves this one on the shared original.
    other->halkaMat = fading->halkaMat;
    const Shared<Material> own = fading->KendiMalzemesi();
    ASSERT_TRUE(own);
    // A second call returns the same material, so a caller may ask again without losing colours
    // already set.
    EXPECT_EQ(fading->KendiMalzemesi(), own);
    EXPECT_NE(own, other->halkaMat);
    EXPECT_EQ(fading->halkaMat, own);

    own->setColor(colors::white.withAlpha(0.5f));
    runFrames();
    EXPECT_EQ(own->blend, Blend::Alpha);
    EXPECT_EQ(other->halkaMat->blend, Blend::Opaque);
    EXPECT_EQ(other->halkaMat->color().a, 1);
    EXPECT_FALSE(fading->Halkalar().empty());

    own->setColor(colors::white.withAlpha(0));
    runFrames();
    EXPECT_TRUE(fading->Halkalar().empty());
    EXPECT_FALSE(other->Halkalar().empty());

    // Full alpha must undo both effects: the blend goes back to opaque and all 15 rings return.
    own->setColor(colors::white);
    runFrames();
    EXPECT_EQ(own->blend, Blend::Opaque);
    EXPECT_EQ(fading->Halkalar().size(), 15u);
}

TEST(ChainDrawer, TakesItsRingFromTheChainResourceWhenItHasNone)
{
    // Registration comes first because the drawer must be ready as soon as it is added, with no
    // frame in between.
    registerChainResource();
    const Ref<ZincirCizici> chain = Object::create("Chain")->add<ZincirCizici>();
    EXPECT_TRUE(chain->Hazir());
    EXPECT_TRUE(chain->halkaMesh && chain->halkaMat);
    // The resource's ring lies along +z and is about as long as two steps of the chain.
    const Bounds ring = chain->halkaMesh->bounds();
    // A ring longer than the step overlaps its neighbours, which lets the links look joined.
    EXPECT_GT(ring.size().z, 1.5f * chain->adim);
    EXPECT_LT(ring.size().x, ring.size().z);

    // A scene being built may colour its chain before the drawer is enabled.
    const Ref<Object> unbuilt = Object::create("Unbuilt");
    // Deactivated before the drawer is added, so KendiMalzemesi() runs on one not yet enabled and
    // has to fetch the resource's mesh and material itself.
    unbuilt->setActive(false);
    const Ref<ZincirCizici> early = unbuilt->add<ZincirCizici>();
    const Shared<Material> own = early->KendiMalzemesi();
    ASSERT_TRUE(own);
    EXPECT_NE(own, chain->halkaMat);
    EXPECT_EQ(early->halkaMesh, chain->halkaMesh);
    own->setColor(colors::red);
    // Enabling must keep the material already made; loading the resource's again would lose the
    // red.
    unbuilt->setActive(true);
    EXPECT_TRUE(early->Hazir());
    EXPECT_EQ(early->halkaMat->color(), colors::red);
}

}  // namespace
