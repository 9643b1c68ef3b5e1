/*
 * Checks ray and shape queries, overlaps, moving colliders, meshes and triggers, mostly against a
 * second way of getting the same answer. Random scenes use fixed seeds, and the expected result
 * comes from closest points, from a plain loop over all the balls, or from a volume built anew.
 * Exact comparisons are made on the bits of the floats. Many checks run without a frame in
 * between, because queries have to see a change to an object at once. Triggers are the exception:
 * their callbacks come while frames run.
 */
#include "platform/physics/physics.h"

#include "platform/physics/detail/geometry.h"
#include "platform/physics/detail/volume.h"
#include "platform/physics/primitives.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

#include <random>

namespace {

using testing::ElementsAre;

// All four solids stand in the same place. Callers put each on the queried layer only when its
// turn comes and disable it afterwards, or one solid would answer for another.
std::vector<Ref<Collider>> oneOfEachSolid(Vec3 position, Vec3 scale, Quat rotation)
{
    return {addColliderAt<BoxCollider>(position, scale, rotation),
            addColliderAt<SphereCollider>(position, scale, rotation),
            addColliderAt<CapsuleCollider>(position, scale, rotation),
            addColliderAt<CylinderCollider>(position, scale, rotation)};
}

TEST(Physics, CastsHitEverySolidFromOutsideAndNoneFromInside)
{
    for (const Ref<Collider>& solid : oneOfEachSolid({0, 0, 10}, Vec3(2), {})) {
        SCOPED_TRACE(solid->typeName());
        solid->object()->setLayer(layers::enemy);
        const LayerMask mask = layers::only(layers::enemy);

        // The direction has length 3 on purpose: a ray must not depend on a unit vector. At scale
        // 2 each solid reaches 1 m from its centre at z = 10, so the hit is at 9.
        const auto ray = physics::raycast(Vec3(0), {0, 0, 3}, infinity, mask);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->collider, solid);
        EXPECT_THAT(ray->point, isNear({0, 0, 9}));
        EXPECT_THAT(ray->normal, isNear(axis::back, 0.2f));
        // The ball's centre stops one radius before the surface: 9 - 0.5 = 8.5.
        EXPECT_NEAR(physics::sphereCast(Vec3(0), 0.5f, axis::forward, 20, mask).value().distance,
                    8.5f, 1e-3f);
        EXPECT_FALSE(physics::linecast(Vec3(0), {0, 0, 8.9f}, mask));
        // A cast that begins inside a solid passes out of it without a hit, while the overlap
        // check does report it.
        EXPECT_FALSE(physics::raycast({0, 0, 10}, axis::forward, 20, mask));
        EXPECT_FALSE(physics::sphereCast({0, 0, 10}, 0.1f, axis::forward, 20, mask));
        EXPECT_TRUE(physics::checkSphere({0, 0, 10}, 0.1f, mask));
        // A point inside a solid is its own closest point.
        EXPECT_THAT(solid->closestPoint({0, 0.1f, 10}), isNear({0, 0.1f, 10}));
        solid->setEnabled(false);
    }
}

TEST(Physics, CastsAgreeWithClosestPointsOnTiltedAndMirroredSolids)
{
    std::mt19937 engine(7);
    const auto somewhere = [&](float reach) {
        std::uniform_real_distribution<float> draw(-reach, reach);
        return Vec3{draw(engine), draw(engine), draw(engine)};
    };
    const Vec3 center(120, 5, -80);
    // The negative x scale mirrors the solid, and the centre lies far from the origin, so mistakes
    // of sign and of space both show.
    for (const Ref<Collider>& solid : oneOfEachSolid(center, {-3, 4, 2}, euler(25, 70, 40))) {
        SCOPED_TRACE(solid->typeName());
        solid->object()->setLayer(layers::enemy);
        for (int i = 0; i < 200; ++i) {
            const Vec3 origin = center + normalized(somewhere(1)) * 12.0f;
            // The aim stays within half a metre of the centre on each axis, close enough that
            // every cast must hit.
            const Vec3 aim = normalized(center + somewhere(0.5f) - origin);
            const float radius = i % 2 == 0 ? 0 : 0.6f;
            const auto hit =
                physics::sphereCast(origin, radius, aim, 30, layers::only(layers::enemy));
            ASSERT_TRUE(hit);
            // Here the ball's centre is at the moment of contact, drawn back 1 cm along the
            // normal. Without that step a plain ray's end would lie on the surface, where the
            // distance says nothing about the normal. Expected is the radius plus this centimetre.
            const Vec3 justShort = origin + aim * hit->distance + hit->normal * 0.01f;
            EXPECT_NEAR(distance(justShort, solid->closestPoint(justShort)), radius + 0.01f, 4e-3f);
        }
        solid->setEnabled(false);
    }
}

TEST(Physics, TheGapToABoxOrACapsuleIsTheSeparationsDistanceToTheBit)
{
    using physics::detail::Box;
    using physics::detail::Capsule;
    std::mt19937 engine(3);
    std::uniform_real_distribution<float> draw(-3, 3);
    const auto somewhere = [&] { return Vec3{draw(engine), draw(engine), draw(engine)}; };
    const auto compare = [&](const auto& shape, Vec3 center) {
        int touching = 0;
        for (int i = 0; i < 3000; ++i) {
            // Balls and capsules, from deep inside to well clear, some of them grazing a face.
            const Vec3 a = center + somewhere() * (i % 3 == 0 ? 0.2f : 1.0f);
            const Vec3 b = i % 2 == 0 ? a : a + somewhere() * 0.5f;
            const Capsule probe{a, b, i % 5 == 0 ? 0.0f : 0.1f * static_cast<float>(i % 17)};
            const float gap = physics::detail::gapBetween(probe, shape);
            // Comparing bits is stricter than comparing floats, which would take 0 and -0 as
            // equal.
            ASSERT_EQ(
                std::bit_cast<std::uint32_t>(gap),
                std::bit_cast<std::uint32_t>(physics::detail::separation(probe, shape).distance))
                << i;
            touching += gap <= 0;
        }
        // Of the 3000 probes, both touching and clear ones must be well represented, or the
        // comparison would prove little about one of the two cases.
        EXPECT_GT(touching, 500);
        EXPECT_LT(touching, 2500);
    };
    const Box box{
        .center = {4, 1, -2}, .axes = mat3_cast(euler(25, 70, 40)), .halfSize = {0.5f, 1.2f, 0.3f}};
    compare(box, box.center);
    // Upright as a figure's hull stands, leaning, and shrunk to a ball.
    for (const Capsule& capsule :
         {Capsule{{1, 0.4f, 2}, {1, 1.6f, 2}, 0.4f},
          Capsule{{-1, 0, 0}, {0.3f, 1.1f, -0.8f}, 0.25f}, Capsule{{2, 1, 1}, {2, 1, 1}, 0.6f}}) {
        compare(capsule, (capsule.a + capsule.b) / 2.0f);
    }
}

/// A volume's every float, so that two can be compared to the bit.
std::vector<std::uint32_t> bitsOf(const physics::detail::Volume& volume)
{
    std::vector<std::uint32_t> bits;
    // Each argument becomes a Vec3 first, so the radius appears as three equal numbers.
    const auto add = [&](const auto&... vectors) {
        for (const Vec3 v : {Vec3(vectors)...}) {
            for (int i = 0; i < 3; ++i)
                bits.push_back(std::bit_cast<std::uint32_t>(v[i]));
        }
    };
    add(volume.bounds().center, volume.bounds().extents);
    if (const auto* capsule = std::get_if<physics::detail::Capsule>(&volume.form())) {
        add(capsule->a, capsule->b, Vec3(capsule->radius));
    } else {
        // Only capsules and boxes are handled. For any other form std::get throws
        // std::bad_variant_access.
        const auto& box = std::get<physics::detail::Box>(volume.form());
        add(box.center, box.axes[0], box.axes[1], box.axes[2], box.halfSize);
    }
    // The index of the form is part of the result, so volumes of different kinds cannot compare as
    // equal.
    bits.push_back(static_cast<std::uint32_t>(volume.form().index()));
    return bits;
}

TEST(Physics, AVolumeReformedInPlaceIsTheVolumeMadeAfresh)
{
    using physics::detail::Box;
    using physics::detail::Capsule;
    using physics::detail::Volume;
    std::mt19937 engine(5);
    std::uniform_real_distribution<float> draw(-40, 40);
    const auto somewhere = [&] { return Vec3{draw(engine), draw(engine), draw(engine)}; };
    Volume capsules(Capsule{});
    Volume boxes(Box{});
    Volume turning(Capsule{});  // Takes a capsule and a box in turn.
    for (int i = 0; i < 2000; ++i) {
        // Every third capsule has its second end at the origin; the others have it within 2 m of
        // there on each axis.
        const Capsule capsule{somewhere(), somewhere() * (i % 3 == 0 ? 0.0f : 0.05f),
                              std::abs(draw(engine)) / 20};
        const Box box{somewhere(), mat3_cast(euler(draw(engine) * 4, draw(engine) * 9, 0)),
                      abs(somewhere()) / 10.0f};
        capsules.reform(capsule);
        boxes.reform(box);
        ASSERT_EQ(bitsOf(capsules), bitsOf(Volume(capsule))) << i;
        ASSERT_EQ(bitsOf(boxes), bitsOf(Volume(box))) << i;
        // Changing between the two forms at every step would show anything left over from the form
        // before.
        if (i % 2 == 0)
            turning.reform(capsule);
        else
            turning.reform(box);
        ASSERT_EQ(bitsOf(turning), i % 2 == 0 ? bitsOf(Volume(capsule)) : bitsOf(Volume(box))) << i;
    }
}

/// A moving collider is measured again in place; one made where it ends up is measured afresh.
TEST(Physics, AMovedColliderStandsWhereOneMadeThereStands)
{
    std::mt19937 engine(9);
    std::uniform_real_distribution<float> draw(-30, 30);
    const Ref<Object> parent = Object::create("Parent");
    // The parent's turn and scale have to reach the children's volumes too, so two of the four
    // colliders stand under it.
    parent->setLocalPose({1, 2, 3}, euler(0, 35, 0), Vec3(1.5f));
    const std::vector<Ref<Collider>> moving = {
        addColliderAt<CapsuleCollider>(Vec3(0)), addColliderAt<BoxCollider>(Vec3(0)),
        Object::create("Child", parent)->add<CapsuleCollider>(),
        Object::create("Child", parent)->add<BoxCollider>()};
    // The offset makes each turn move the collider's centre whenever the body tips over, not only
    // its orientation.
    for (const Ref<Collider>& collider : moving)
        collider->setCenter({0, 0.9f, 0});
    for (int step = 0; step < 300; ++step) {
        const Vec3 position{draw(engine), draw(engine) / 10, draw(engine)};
        // Mostly turned about the upright, as figures turn, and now and then tipped over.
        const Quat rotation = step % 4 == 0 ? euler(draw(engine), draw(engine) * 6, draw(engine))
                                            : euler(0, draw(engine) * 6, 0);
        for (const Ref<Collider>& collider : moving) {
            collider->object()->setPose(position, rotation);
            (void)collider->bounds();  // Placed at each step, as a crowd is between searches.
        }
    }
    for (const Ref<Collider>& collider : moving) {
        SCOPED_TRACE(collider->typeName());
        const Ref<Object> copy = clone(collider->object());
        // Keeping the local pose gives the copy the same numbers under the same parent, so its
        // world placement goes through the same arithmetic. Anything else could differ in the last
        // bits.
        copy->setParent(collider->object()->parent(), Keep::LocalPose);
        const Ref<Collider> fresh = copy->get<Collider>();
        EXPECT_EQ(bitsOf(collider->volume()), bitsOf(fresh->volume()));
    }
}

TEST(Physics, CollidersFollowTheirAncestorsAtOnceAndVanishWithThem)
{
    const Ref<Object> parent = Object::create("Parent");
    const Ref<BoxCollider> box = Object::create("Child", parent)->add<BoxCollider>();
    const auto top = [] { return physics::raycast({5, 9, 0}, axis::down); };
    // The box is still at x = 0 and half a metre wide on each side, so the ray at x = 5 misses it.
    EXPECT_FALSE(top());

    parent->setPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(top().value().point.y, 0.5f);
    parent->setLocalScale(4);
    EXPECT_FLOAT_EQ(top().value().point.y, 2);
    box->setCenter({0, 1, 0});
    // The centre's offset is scaled with the parent: 1 * 4 for the centre plus half of the 4 m
    // size puts the top at 6.
    EXPECT_FLOAT_EQ(top().value().point.y, 6);

    parent->setActive(false);
    EXPECT_FALSE(top());
    // A collider that is switched off with its parent can still be measured, though queries no
    // longer find it.
    EXPECT_THAT(box->bounds().size(), isNear(Vec3(4)));
    const Ref<Object> copy = clone(parent);
    copy->setActive(true);
    EXPECT_EQ(top().value().object()->parent(), copy);
    destroyNow(copy);
    EXPECT_FALSE(top());
}

TEST(Physics, AColliderThatOutlivesAnotherOnItsObjectStillFollowsIt)
{
    const Ref<Object> owner = Object::create("Owner");
    const Ref<BoxCollider> box = owner->add<BoxCollider>();
    const Ref<SphereCollider> ball = owner->add<SphereCollider>();
    const auto below = [](float x) { return physics::raycast({x, 9, 0}, axis::down); };
    // The two colliders share one object. Removing the first must not stop the second from hearing
    // of the object's moves.
    destroyNow(box);
    owner->setPosition({20, 0, 0});
    EXPECT_EQ(below(20).value().collider, ball);

    const Ref<Object> copy = clone(owner, Vec3{40, 0, 0}, {});
    EXPECT_EQ(below(40).value().object(), copy);
    copy->setPosition({60, 0, 0});
    EXPECT_EQ(below(60).value().object(), copy);
    // The copy has to leave its old place as well as appear in the new one, and the original at x
    // = 20 must not be disturbed by either.
    EXPECT_FALSE(below(40));
    EXPECT_EQ(below(20).value().collider, ball);
}

TEST(Physics, MasksAndTheTriggerSwitchFilterQueries)
{
    const Ref<BoxCollider> hidden = addBlock({0, 0, 2}, Vec3(1));
    hidden->object()->setLayer(layers::ignoreRays);
    const Ref<BoxCollider> trigger = addBlock({0, 0, 4}, Vec3(1));
    trigger->setTrigger(true);
    addBlock({0, 0, 6}, Vec3(1));
    // The three blocks have their near faces at 1.5, 3.5 and 5.5, so the distance alone tells
    // which one was hit.
    const auto reach = [](auto... filter) {
        return physics::raycast(Vec3(0), axis::forward, 10, filter...).value().distance;
    };
    EXPECT_FLOAT_EQ(reach(layers::all), 1.5f);
    // Without a filter the ray skips the layer of the first block but does hit triggers.
    EXPECT_FLOAT_EQ(reach(), 3.5f);
    EXPECT_FLOAT_EQ(reach(layers::defaultRays, Triggers::Ignore), 5.5f);
    // A direction of zero length gives no hit.
    EXPECT_FALSE(physics::raycast(Vec3(0), Vec3(0)));

    // Switched while they stand in the trees; a clone keeps the switch.
    trigger->setTrigger(false);
    EXPECT_FLOAT_EQ(reach(layers::defaultRays, Triggers::Ignore), 3.5f);
    hidden->object()->setLayer(layers::world);
    EXPECT_FLOAT_EQ(reach(layers::defaultRays, Triggers::Ignore), 1.5f);
    hidden->setTrigger(true);
    const Ref<Object> copy = clone(hidden->object());
    destroyNow(hidden->object());
    // The copy is now a trigger in the original's place, so leaving triggers out reaches the
    // second block at 3.5, and letting them in gives 1.5 again.
    EXPECT_FLOAT_EQ(reach(layers::all, Triggers::Ignore), 3.5f);
    EXPECT_FLOAT_EQ(reach(layers::all, Triggers::Hit), 1.5f);
    EXPECT_EQ(physics::raycast(Vec3(0), axis::forward, 10).value().object(), copy);
}

TEST(Physics, AFullBufferHoldsTheNearest)
{
    std::vector<Ref<Collider>> row;
    // The spheres are created from the farthest to the nearest, but each goes to the front of the
    // row. The order of creation is thus the reverse of the order expected from the queries.
    for (int i = 200; i > 0; --i)
        row.insert(row.begin(), addColliderAt<SphereCollider>({0, 0, 2 * i}));

    std::array<Ref<Collider>, 2> found;
    EXPECT_THAT(physics::overlapSphere(Vec3(0), 99, found), ElementsAre(row[0], row[1]));
    EXPECT_THAT(physics::overlapCapsule({-9, 0, 6}, {9, 0, 6}, 0.1f, found), ElementsAre(row[2]));
    std::vector<Ref<Collider>> all;
    // Without a buffer to fill, all 200 are found, and they too must come nearest first.
    physics::overlapSphereAll(Vec3(0), 500, all);
    EXPECT_EQ(all, row);

    std::array<RayHit, 2> hits;
    // The ray starts inside row[0] and does not report it, so its first hit is row[1].
    ASSERT_EQ(physics::raycastAll({0, 0, 2}, axis::forward, 99, hits).size(), 2);
    EXPECT_EQ(hits[0].collider, row[1]);
    ASSERT_EQ(physics::sphereCastAll({0, 0, 2}, 0.3f, axis::forward, 99, hits).size(), 2);
    // Unlike the ray, this cast does list the sphere it begins in. That entry comes first and has
    // a zero point, as there is no place of first contact.
    EXPECT_EQ(hits[0].point, Vec3(0));
    EXPECT_EQ(hits[1].collider, row[1]);
}

TEST(Physics, AFullBufferPassesOverBoundsThatTheProbeMisses)
{
    // Nearer by their bounds than any sphere below, but the probe passes beside them.
    for (const Vec3 corner : {Vec3{1.5f, 1.5f, 0}, Vec3{-1.5f, 0, 1.5f}, Vec3{0, -1.5f, -1.5f}})
        addColliderAt<SphereCollider>(corner, Vec3(2));
    // Both hold the probe's centre, so only their ids tell them apart.
    const Ref<Collider> first = addBlock(Vec3(0), Vec3(4));
    const Ref<Collider> second = addBlock({0.5f, 0, 0}, Vec3(4));
    // std::minmax returns references to its arguments, so both must be named variables that
    // outlive the pair.
    const auto [low, high] = std::minmax(first, second);
    const Ref<Collider> near = addColliderAt<SphereCollider>({0, 0, 1.3f});
    const Ref<Collider> far = addColliderAt<SphereCollider>({0, 0, -1.4f});

    std::array<Ref<Collider>, 4> found;
    const auto nearest = [&](std::size_t count) {
        // The length of the span is the size of the buffer, so one array serves for several
        // limits.
        return physics::overlapSphere(Vec3(0), 1, std::span(found).first(count));
    };
    EXPECT_THAT(nearest(1), ElementsAre(low));
    EXPECT_THAT(nearest(3), ElementsAre(low, high, near));
    EXPECT_THAT(nearest(4), ElementsAre(low, high, near, far));
    std::vector<Ref<Collider>> all;
    physics::overlapSphereAll(Vec3(0), 1, all);
    EXPECT_THAT(all, ElementsAre(low, high, near, far));
}

TEST(Physics, OverlapsFindAMovingCrowdWhereverItGoes)
{
    std::mt19937 engine(11);
    const auto draw = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(engine);
    };
    struct Ball {
        Ref<SphereCollider> collider;
        float radius;
    };
    std::vector<Ball> crowd;
    for (int i = 0; i < 160; ++i) {
        // Mostly small, some wide.
        const float radius = i % 10 == 0 ? draw(2, 9) : draw(0.2f, 1.4f);
        // A sphere of scale 1 has radius 0.5, hence the scale of twice the radius.
        crowd.push_back({addColliderAt<SphereCollider>(Vec3(0), Vec3(2 * radius)), radius});
    }
    const auto somewhere = [&] {
        // Now and then far away.
        const float far = draw(0, 1) < 0.1f ? 256 * std::round(draw(-2, 2)) : 0;
        // The distant places are whole multiples of 256 away, up to 512, with opposite signs on x
        // and z. Searches there must work as they do near the origin.
        return Vec3{draw(-20, 20) + far, draw(-2, 2), draw(-20, 20) - far};
    };
    for (int round = 0; round < 12; ++round) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // A few never move; a few leave and come back.
            if (i % 7 != 0 || round == 0)
                crowd[i].collider->object()->setPosition(somewhere());
            if (i % 13 == 0)
                crowd[i].collider->setEnabled(round % 3 != 1);
        }
        for (int probe = 0; probe < 40; ++probe) {
            const Vec3 center = somewhere();
            const float radius = probe % 4 == 0 ? draw(3, 30) : draw(0.3f, 2);
            std::vector<Ref<Collider>> found;
            physics::overlapSphereAll(center, radius, found);
            // A full buffer holds what comes first among all, in the same order.
            std::array<Ref<Collider>, 3> nearest;
            // Both searches must agree in order as well as in content: with five found, the buffer
            // of three has to hold the first three of them.
            const std::span kept = physics::overlapSphere(center, radius, nearest);
            EXPECT_TRUE(std::ranges::equal(
                kept, std::span(found).first(std::min(found.size(), nearest.size()))))
                << "round " << round << ", probe " << probe;
            for (const Ball& ball : crowd) {
                const float gap =
                    distance(center, ball.collider->object()->position()) - radius - ball.radius;
                // This close to touching, rounding decides, and either answer is right.
                if (std::abs(gap) < 1e-3f)
                    continue;
                const bool wanted = gap < 0 && ball.collider->isEnabled();
                EXPECT_EQ(std::ranges::count(found, Ref<Collider>(ball.collider)), wanted ? 1 : 0)
                    << "round " << round << ", probe " << probe << ", gap " << gap;
            }
        }
    }
}

TEST(Physics, OverlapsFollowACrowdThatStepsAndThinsBetweenFrames)
{
    // A tight crowd walks in short steps, each a few across its squares, and some of it goes
    // between two searches of the same frame, as a horde's members die in the middle of its steps.
    std::mt19937 engine(5);
    const auto draw = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(engine);
    };
    std::vector<Ref<SphereCollider>> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(addColliderAt<SphereCollider>({draw(-8, 8), 0, draw(-8, 8)}, Vec3(0.8f)));
    const auto check = [&](int frame, int probes) {
        for (int probe = 0; probe < probes; ++probe) {
            const Vec3 center{draw(-9, 9), draw(-0.5f, 0.5f), draw(-9, 9)};
            std::vector<Ref<Collider>> found;
            physics::overlapSphereAll(center, 1.4f, found);
            std::size_t wanted = 0;
            for (const Ref<SphereCollider>& ball : crowd) {
                if (!ball || !ball->isEnabled())
                    continue;
                // The reach is the probe's 1.4 plus the ball's 0.4, half its scale of 0.8.
                const float gap = distance(center, ball->object()->position()) - 1.8f;
                const auto count = std::ranges::count(found, Ref<Collider>(ball));
                if (std::abs(gap) >= 1e-3f)
                    EXPECT_EQ(count, gap < 0 ? 1 : 0) << "frame " << frame << ", probe " << probe;
                // Balls on the very edge are not judged above, but are counted as they were found,
                // so the comparison of totals below still holds.
                wanted += count;
            }
            // Nothing twice, and nothing that has gone.
            EXPECT_EQ(found.size(), wanted) << "frame " << frame << ", probe " << probe;
        }
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            if (!crowd[i])
                continue;
            // Most step a little, a few leap across the crowd.
            const float stride = i % 17 == 0 ? 6.0f : 0.15f;
            const Vec3 step{draw(-stride, stride), 0, draw(-stride, stride)};
            crowd[i]->object()->setPosition(
                clamp(crowd[i]->object()->position() + step, Vec3(-8, 0, -8), Vec3(8, 0, 8)));
            if (i % 50 == 0)
                check(frame, 5);
        }
        // The handle may be empty by now, since one ball is destroyed in each frame; the condition
        // tests for that before the switch.
        if (const Ref<SphereCollider>& ball = crowd[static_cast<std::size_t>(frame) * 7 % 300])
            ball->setEnabled(frame % 2 == 0);
        check(frame, 20);
        if (const Ref<SphereCollider>& ball = crowd[static_cast<std::size_t>(frame) * 11 % 300])
            destroy(ball->object());
        // No frame has run since destroy(), so the search must agree with what the handles say at
        // this very moment.
        check(frame, 20);
        runFrames();
    }
}

/// The quick look at the few triangles over or under a probe's centre gives what a search of the
/// mesh's tree gives, over grounds placed plainly, turned, scaled and mirrored, and a solid.
TEST(Physics, AMeshIsTouchedJustWhenASearchOfItsTreeFindsItTouched)
{
    using physics::detail::Capsule;
    using physics::detail::PlacedMesh;
    using physics::detail::Triangle;
    using physics::detail::TriangleMesh;
    // Rolling hills with a cliff across them, uneven cells, and a ledge that hangs over the cliff's
    // foot, so that some points stand over more than one layer of ground.
    constexpr int side = 30;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= side; ++row) {
        for (int column = 0; column <= side; ++column) {
            // Column 12 is pushed out to x = -2.5, past column 13 at -3.1. The strip between them
            // folds back over 0.6 m, and that makes the overhang.
            const float x = 1.3f * static_cast<float>(column) - 20 + (column == 12 ? 1.9f : 0.0f);
            const float z = 0.9f * static_cast<float>(row) - 13;
            const int here = countOf(vertices);
            vertices.emplace_back(x, hillHeight(x, z) + (column >= 12 ? 3.0f : 0.0f), z);
            // The last row and column only close the cells before them. Each cell gives two
            // triangles, wound so that their normals point up.
            if (row < side && column < side)
                indices.insert(indices.end(), {here, here + side + 1, here + 1, here + 1,
                                               here + side + 1, here + side + 2});
        }
    }
    const auto ground = std::make_shared<const TriangleMesh>(vertices, indices, false);
    const struct {
        std::shared_ptr<const TriangleMesh> mesh;
        Mat4 placement;
        /// How many of the probes that touch it, at least, the few triangles about them tell.
        float toldQuickly;
    } cases[] = {
        {ground, Mat4(1), 0.7f},
        {ground, placement({5, -2, 3}, euler(8, 35, -4), {2, 1, 1.5f}), 0.7f},
        {ground, placement({-3, 1, 0}, euler(0, -60, 0), {-1.5f, 1, 1}), 0.7f},
        // A solid's walls stand over no ground, and the probes inside it touch none of them.
        {TriangleMesh::unitCylinder(), placement({1, 2, -1}, euler(20, 0, 10), {3, 2, 3}), 0.3f},
    };
    std::mt19937 engine(13);
    std::uniform_real_distribution<float> draw(-1, 1);
    for (const auto& [mesh, where, toldQuickly] : cases) {
        const PlacedMesh placed(mesh, where);
        // The volume takes a copy, because the search below still needs the placed mesh itself.
        const physics::detail::Volume volume{PlacedMesh(placed)};
        const Bounds& bounds = volume.bounds();
        int touching = 0;
        int quickly = 0;
        for (int i = 0; i < 4000; ++i) {
            // Over the whole footprint and a little beyond it, from under the lowest point to over
            // the highest; balls of every size, and capsules upright and lying.
            const Vec3 a = bounds.center +
                           bounds.extents * 1.2f * Vec3(draw(engine), draw(engine), draw(engine));
            const Vec3 b = i % 3 == 0 ? a : a + Vec3(draw(engine), 2 * draw(engine), draw(engine));
            const Capsule probe{a, b, i % 7 == 0 ? 0.0f : 2.5f * std::abs(draw(engine))};
            const bool touches = volume.overlaps(probe);
            // Any disagreement fails at once, whether the quick look claims a touch too many or
            // misses one.
            ASSERT_EQ(touches, physics::detail::touchesBySearch(placed, probe)) << i;
            touching += touches;
            // Mirroring turns a triangle's winding round. Exchanging two corners restores it, so
            // that the face keeps its outer side in world space.
            const bool mirrored = glm::determinant(glm::mat3(where)) < 0;
            // The lookup works in the mesh's own space and is asked about end a alone. A capsule
            // that touches only near its other end may go uncounted, which is why a share is
            // required and not every touch.
            quickly += mesh->anyOver(transformPoint(placed.toLocal(), a), [&](const Triangle& t) {
                const Triangle face{transformPoint(where, t.a),
                                    transformPoint(where, mirrored ? t.c : t.b),
                                    transformPoint(where, mirrored ? t.b : t.c)};
                return physics::detail::separation(probe, face).distance <= 0;
            });
        }
        EXPECT_GT(touching, 150);
        EXPECT_LT(touching, 3850);
        EXPECT_GT(static_cast<float>(quickly), toldQuickly * static_cast<float>(touching));
    }
}

TEST(Physics, TerrainHasNoCracksAndIsHitOnlyFromAbove)
{
    addHills()->object()->setLocalScale({2, 1, 2});
    for (int i = -40; i < 40; ++i) {
        // The terrain is stretched by 2 along x and z, so this vertex of the scaled mesh belongs
        // to the height at (i, 3). Rays through the very corners, where triangles meet, would slip
        // through a crack.
        const Vec3 vertex(2 * i, hillHeight(static_cast<float>(i), 3), 6);
        EXPECT_THAT(physics::raycast(withY(vertex, 50), axis::down).value().point, isNear(vertex));
        EXPECT_FALSE(physics::raycast(withY(vertex, -50), axis::up));
    }
    const auto far = physics::sphereCast({-90, 9, -90}, 0.5f, {1, -0.06f, 1});
    ASSERT_TRUE(far);
    // Dividing by 2 undoes the scale before the height is looked up. The long, shallow cast tests
    // the terrain over a wide stretch.
    EXPECT_NEAR(far->point.y, hillHeight(far->point.x / 2, far->point.z / 2), 0.03f);
}

TEST(Physics, APrimitiveCollidesWhereItIsDrawn)
{
    for (const Shape shape :
         {Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Cube, Shape::Plane, Shape::Quad}) {
        const Ref<Object> primitive = createPrimitive(shape);
        SCOPED_TRACE(primitive->name);
        EXPECT_THAT(primitive->get<Collider>()->bounds().size(),
                    isNear(shapeMesh(shape)->bounds().size(), 0.05f));
        // The line passes through the origin at a slant, so it crosses a shape that lies flat as
        // well as one that stands upright.
        EXPECT_TRUE(physics::linecast({0, 3, -3}, {0, -3, 3}));
        // The primitives all stand at the origin, so one left behind would answer the next line.
        destroyNow(primitive);
    }
}

class TriggerLog : public Component {
public:
    std::string calls;
    bool destroysVisitors = false;

    void onTriggerEnter(Collider& other) override
    {
        calls += '(';
        // The object goes while the engine is still delivering this very event, which is what the
        // last test is about.
        if (destroysVisitors)
            destroyNow(other.object());
    }
    void onTriggerStay(Collider& /*other*/) override { calls += '-'; }
    void onTriggerExit(Collider& /*other*/) override { calls += ')'; }
};

Ref<TriggerLog> addZone()
{
    // The floor cuts through the zone and overlaps it all the time. As scenery it must not appear
    // in the log, so every mark there comes from the visitor.
    addFloor();
    const Ref<BoxCollider> zone = addBlock(Vec3(0), Vec3(4));
    zone->setTrigger(true);
    return zone->object()->add<TriggerLog>();
}

TEST(Triggers, BothSidesHearOfAVisitAndSceneryIsIgnored)
{
    const Ref<TriggerLog> zone = addZone();
    const Ref<Object> visitor = addColliderAt<BoxCollider>({9, 1, 0})->object();
    const Ref<TriggerLog> visitorLog = visitor->add<TriggerLog>();
    // The zone reaches from -2 to 2 and the visitor half a metre to each side. It is outside at 9,
    // enters at 2, stays for the two frames at 0, has left at -3, and is silent at -9.
    for (const float x : {9.0f, 2.0f, 0.0f, 0.0f, -3.0f, -9.0f}) {
        visitor->setPosition({x, 1, 0});
        runFrames();
    }
    EXPECT_EQ(zone->calls, "(--)");
    EXPECT_EQ(visitorLog->calls, "(--)");
}

TEST(Triggers, ACallbackMayDestroyTheVisitor)
{
    const Ref<TriggerLog> zone = addZone();
    zone->destroysVisitors = true;
    const Ref<Object> visitor = addColliderAt<SphereCollider>({9, 1, 0})->object();
    runFrames();
    visitor->setPosition({0, 1, 0});
    runFrames(3);
    // Neither a stay nor an exit may follow for a visitor that has been destroyed, even over
    // further frames.
    EXPECT_EQ(zone->calls, "(");
    EXPECT_FALSE(visitor);
}

}  // namespace
