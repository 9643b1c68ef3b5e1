/*
 * Drops, blasts and freezes small boxes in a simulated world and checks where they come to rest.
 * Tests build scenery, add shards through `addShard`, then advance time with `runSeconds` or
 * `runFrames`, since positions change only as frames run. `Bumps` sits on a shard's object and
 * records its collisions in order.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

namespace {

class Bumps : public Component {
public:
    std::vector<Collision> heard;

    void onCollision(const Collision& collision) override { heard.push_back(collision); }
};

Ref<RigidBody> addShard(Vec3 position, float size = 0.2f)
{
    return addColliderAt<BoxCollider>(position, Vec3(size))->object()->add<RigidBody>();
}

TEST(RigidBodies, FastShardsLandOnTerrainAndReportIt)
{
    const Ref<Collider> hills = addHills();
    const Ref<RigidBody> shard = addShard({0, 17, 0});
    const Ref<Bumps> bumps = shard->object()->add<Bumps>();
    shard->velocity = {0, -40, 0};
    runSeconds(6);

    const Vec3 rest = shard->position();
    EXPECT_NEAR(rest.y, hillHeight(rest.x, rest.z) + 0.1f, 0.08f);
    ASSERT_FALSE(bumps->heard.empty());
    // A count far below the 360 frames of six seconds shows that lying at rest is not reported
    // frame by frame.
    EXPECT_LT(bumps->heard.size(), 30);
    EXPECT_EQ(bumps->heard.front().other, hills);
    EXPECT_GT(bumps->heard.front().normal.y, 0.5f);
}

TEST(RigidBodies, ABodyWithoutCollidersOrIgnoringTheFloorFallsThrough)
{
    const Ref<Collider> floor = addFloor();
    const Ref<RigidBody> ignoring = addShard({0, 1, 0});
    physics::ignoreCollision(*floor, *ignoring->get<Collider>());
    const Ref<RigidBody> stripped = addShard({3, 1, 0});
    destroy(stripped->get<Collider>());
    const Ref<RigidBody> plain = addShard({6, 1, 0});
    runSeconds(2);
    // Free fall from y = 1 for 2 s at 9.81 covers 19.62, ending near -18.6; the tolerance absorbs
    // the error of stepping.
    EXPECT_NEAR(ignoring->position().y, -18.7f, 0.2f);
    EXPECT_NEAR(stripped->position().y, -18.7f, 0.2f);
    EXPECT_NEAR(plain->position().y, 0.1f, 0.02f);
}

TEST(RigidBodies, BlastsFadeWithDistanceAndAreCapped)
{
    const Ref<RigidBody> shard = addShard({3, 0, 0});
    shard->addExplosionImpulse(10, Vec3(0), 6, 4);
    // Distance 3 of radius 6 halves the 10 to 5. Lowering the centre by 4 aims the push along (3,
    // 4, 0) / 5, giving (3, 4, 0).
    EXPECT_THAT(shard->velocity, isNear({3, 4, 0}));

    shard->velocity = Vec3(0);
    shard->addExplosionImpulse(400, Vec3(0), 6);
    shard->addAngularImpulse({0, 15, 0});
    runFrames();
    EXPECT_NEAR(shard->velocity.x, shard->maxBlastSpeed, 0.01f);
    EXPECT_NEAR(shard->angularVelocity.y, shard->maxSpin, 0.1f);
    EXPECT_NEAR(shard->object()->eulerAngles().y, shard->maxSpin * radToDeg / 60, 0.2f);
}

TEST(RigidBodies, ABodyStandsStillWhilePausedOrKinematicAndCanBeReused)
{
    addFloor();
    const Ref<RigidBody> shard = addShard({0, 5, 0});
    clocks::setScale(0);
    runFrames(10);
    clocks::setScale(1);
    shard->isKinematic = true;
    runFrames(10);
    EXPECT_THAT(shard->position(), isNear({0, 5, 0}));

    shard->isKinematic = false;
    runSeconds(6);
    // The new scale turns the 0.2 shard into a unit box, so it must rest at 0.5, not 0.1.
    shard->object()->setLocalPose({40, 3, 0}, {}, Vec3(1));
    runSeconds(3);
    EXPECT_THAT(shard->position(), isNear({40, 0.5f, 0}, 0.1f));
}

}  // namespace
