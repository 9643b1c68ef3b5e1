/*
 * Moves a character controller through floors, stairs, slopes, corners, thin sheets and rubble,
 * and checks where its feet end up. The fixture imitates a player: run() adds gravity to the
 * wanted velocity and calls move() once per step, while placeAt() sets a position and lets the
 * body settle. The controller reports whether it is grounded, and run() uses that answer to choose
 * the next fall speed. Calling move() directly skips gravity, for tests that need one exact step.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

#include <random>

namespace {

constexpr float radius = 0.4f;
// The gap allowed between the body and what it rests on or is stopped by.
constexpr float nearlyTouching = 0.06f;

/// A character whose origin is at its feet, driven the way a player is.
class Character : public testing::Test {
protected:
    Character()
    {
        body->setRadius(radius);
        body->setHeight(1.8f);
        // Half the height of 1.8, which puts the capsule's lowest point at the object's origin.
        // The tests rely on this when they read the position as the feet.
        body->setCenter({0, 0.9f, 0});
        runFrames();
    }

    void placeAt(Vec3 point)
    {
        body->object()->setPosition(point);
        fallSpeed = 0;
        run(Vec3(0), 0.3f);
    }

    /// Gives the number of frames spent in the air.
    int run(Vec3 velocity, float seconds)
    {
        int airborne = 0;
        for (int i = 0; i < roundToInt(seconds / testFrameLength); ++i) {
            // On the ground the fall speed starts again from 2 at each step, so the body is
            // pressed down and keeps contact over seams and slopes without gathering speed. In the
            // air it grows by 25 m/s each second.
            fallSpeed = (body->isGrounded() ? 2 : fallSpeed) + 25 * testFrameLength;
            body->move(withY(velocity, -fallSpeed) * testFrameLength);
            airborne += body->isGrounded() ? 0 : 1;
        }
        return airborne;
    }

    Vec3 feet() const { return body->position(); }

    Ref<CharacterController> body = Object::create("Player")->add<CharacterController>();
    float fallSpeed = 0;
};

TEST_F(Character, CrossesTheSeamsOfATiledFloorAtFullSpeed)
{
    for (int i = 0; i < 20; ++i)
        addBlock({250, -0.5f, 2 * i}, {4, 1, 2});
    placeAt({250, 0.2f, 0});
    EXPECT_EQ(run({0, 0, 8}, 4), 0);
    EXPECT_THAT(feet(), isNear({250, 0, 32}, nearlyTouching));
    EXPECT_THAT(body->velocity(), isNear({0, 0, 8}, 0.05f));
}

TEST_F(Character, ClimbsStairsAtAnyPaceButNoHigherLedge)
{
    addFloor();
    // Step i has its top at 0.3 * i and its front at z = 1 + 0.35 * i, so the sixth is 1.8 high.
    // The ledge beside them rises 0.45 at once, which must be too much.
    for (int i = 1; i <= 6; ++i)
        addBlock({0, 0, 20 + 0.35f * static_cast<float>(i)}, {6, 0.6f * static_cast<float>(i), 38});
    addBlock({20, 0, 20}, {6, 0.9f, 38});
    for (const float speed : {0.5f, 3.0f, 8.0f, 11.0f, 24.0f}) {
        SCOPED_TRACE(speed);
        placeAt({0, 0, 0});
        // The time is chosen so that every speed covers the same 8 m.
        run({0, 0, speed}, 8 / speed);
        EXPECT_NEAR(feet().y, 1.8f, nearlyTouching);
        EXPECT_GT(feet().z, 7);

        placeAt({20, 0, 0});
        run({0, 0, speed}, 8 / speed);
        EXPECT_THAT(feet(), isNear({20, 0, 1 - radius}, 2 * nearlyTouching));
    }
}

TEST_F(Character, WalksUpAndRestsOnSlopesWithinItsLimit)
{
    addFloor();
    addRamp({0, 0, 1}, 42, 30);
    placeAt(Vec3(0));
    EXPECT_EQ(run({0, 0, 8}, 1), 0);
    // Eight metres along z in one second means that climbing does not reduce the horizontal speed.
    EXPECT_NEAR(feet().z, 8, 0.1f);
    const Vec3 stopped = feet();
    run(Vec3(0), 5);
    EXPECT_THAT(feet(), isNear(stopped, 0.01f));
}

TEST_F(Character, CannotClimbASteepSlopeAndSlidesOffIt)
{
    addFloor();
    addRamp({0, 0, 1}, 55, 30);
    placeAt(Vec3(0));
    run({0, 0, 8}, 2);
    EXPECT_LT(feet().y, 0.1f);

    placeAt({0, 8, 5});
    // Sliding down a slope that is too steep must count as being in the air, not as standing.
    EXPECT_GT(run(Vec3(0), 3), 10);
    EXPECT_NEAR(feet().y, 0, nearlyTouching);
}

TEST_F(Character, StandsWhenWedgedBetweenTwoSteepFaces)
{
    // The slabs lean outwards by 20 degrees and form a funnel with no floor. Neither face can be
    // stood on alone, but the body jams between them with its feet near y = -1.7, and that has to
    // count as ground.
    addBlock({-1, 0, 0}, {0.2f, 9, 9}, euler(0, 0, 20));
    addBlock({1, 0, 0}, {0.2f, 9, 9}, euler(0, 0, -20));
    placeAt({0.3f, 3, 0});
    run(Vec3(0), 2);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_GT(feet().y, -3);
}

TEST_F(Character, SlidesAlongAJointedWallAndRestsInTheCorner)
{
    addFloor();
    for (int i = 0; i < 10; ++i)
        addBlock({1.5f, 2, 2 * i}, {1, 4, 2});
    addBlock({0, 2, 16}, {20, 4, 1}, euler(0, 30, 0));
    placeAt(Vec3(0));
    run({6, 0, 6}, 2);
    EXPECT_THAT(feet(), isNear({1 - radius, 0, 12}, 2 * nearlyTouching));

    run({6, 0, 6}, 1);
    const Vec3 corner = feet();
    // Pushing on into the corner must neither creep nor jitter, and must go on reporting the
    // contact at the sides.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(body->move({0.1f, -0.04f, 0.1f}).sides);
        EXPECT_THAT(feet(), isNear(corner, 0.005f));
    }
}

TEST_F(Character, PassesThroughNothingInTheLongestFrameAtFullSpeed)
{
    // The sheets are 1 cm thick, so a move that only tested its end position would jump them. The
    // reach must exceed 7.2 m, or the last move down would end in the air.
    const float reach = 46 * clocks::longestFrame;
    addHills();
    addBlock({0, 5, 3}, {20, 20, 0.01f});
    addBlock({0, 9, 0}, {20, 0.01f, 20});
    body->object()->setPosition({0, 5, 0});

    EXPECT_TRUE(body->move(axis::forward * reach).sides);
    EXPECT_NEAR(feet().z, 3 - radius, nearlyTouching);
    EXPECT_TRUE(body->move(axis::up * reach).above);
    EXPECT_NEAR(feet().y, 9 - 1.8f, nearlyTouching);
    EXPECT_TRUE(body->move(axis::down * reach).below);
    EXPECT_NEAR(feet().y, 0, 0.1f);
}

TEST_F(Character, KeepsItsCourseOverMeshTerrain)
{
    addHills();
    placeAt({-40, 3, -30});
    run(Vec3(0), 1);
    for (int i = 0; i < 100; ++i) {
        run({6, 0, 5}, 0.1f);
        EXPECT_GT(feet().y, hillHeight(feet().x, feet().z));
    }
    // A hundred runs of 0.1 s at (6, 5) add 60 and 50 m to the start at (-40, -30). Any sideways
    // deflection by the triangles' edges would add up here.
    EXPECT_THAT(feet(), isNear({20, hillHeight(20, 20), 20}, 0.3f));
}

TEST_F(Character, NeverSinksIntoRubbleNorHangsInIt)
{
    std::mt19937 engine(3);
    const auto somewhere = [&](Vec3 reach) {
        std::uniform_real_distribution<float> draw(-1, 1);
        return Vec3{draw(engine), draw(engine), draw(engine)} * reach;
    };
    addHills();
    for (int i = 0; i < 60; ++i) {
        const Vec3 size = 2.0f + somewhere(Vec3(1.8f));
        addBlock(somewhere({15, 1, 15}), size, euler(somewhere(Vec3(180))));
        addColliderAt<CylinderCollider>(somewhere({15, 1, 15}), size, euler(somewhere(Vec3(180))));
    }
    // A layer of its own lets the overlap query below leave out the character's own collider.
    body->object()->setLayer(layers::player);
    placeAt({0, 9, 0});
    for (int leg = 0; leg < 400; ++leg) {
        fallSpeed = leg % 3 == 0 ? -9 : 0;
        // The lift comes first because run() would replace the jump's fall speed of -9 with 2 if
        // the body were still grounded.
        body->move({0, 0.1f, 0});
        run(normalized(flat(somewhere(Vec3(15)) - feet())) * (leg % 5 == 0 ? 24.0f : 8.0f), 0.5f);
        std::array<Ref<Collider>, 1> touched;
        // This is the character's own capsule: its inner segment runs from 0.4 to 1.4 above the
        // feet, and the radius adds 0.4 at both ends. One slot is enough, as any hit is a failure.
        ASSERT_TRUE(physics::overlapCapsule(feet() + axis::up * radius, feet() + axis::up * 1.4f,
                                            radius, touched, layers::allBut(layers::player))
                        .empty())
            << leg;
        run(Vec3(0), 2);
        ASSERT_TRUE(body->isGrounded()) << leg;
    }
}

TEST_F(Character, RidesALiftAndIsNotShovedByACreature)
{
    const Ref<Object> lift = addFloor(6)->object();
    placeAt(Vec3(0));
    for (int i = 0; i < 60; ++i) {
        lift->move({0, 0.1f, 0});
        EXPECT_EQ(run(Vec3(0), testFrameLength), 0);
    }
    addColliderAt<CapsuleCollider>({0, 7, 0.5f});
    run({0, 0, 8}, 0.2f);
    // The creature already overlaps the body here. It must block the way forward without pushing
    // the body out, and the next run must be free to back off by the full 1.6 m.
    EXPECT_THAT(feet(), isNear({0, 6, 0}, nearlyTouching));
    run({0, 0, -8}, 0.2f);
    EXPECT_NEAR(feet().z, -1.6f, nearlyTouching);
}

}  // namespace
