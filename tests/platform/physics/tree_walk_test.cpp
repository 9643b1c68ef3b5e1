#include "platform/physics/detail/tree_walk.h"

#include "platform/physics/detail/bullet_math.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

using physics::detail::Occupant;

/// A tree grown and stirred as a crowd's is: leaves put in, moved in small steps and far, and taken
/// out, with regions of every size searched between, the batched walk against the plain one.
TEST(TreeWalk, TheBatchedWalkMeetsTheLeavesInThePlainWalksOrder)
{
    std::mt19937 engine(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto box = [](Vec3 center, Vec3 extents) {
        return btDbvtVolume::FromCE(physics::detail::toBullet(center),
                                    physics::detail::toBullet(extents));
    };
    const auto around = [&](float spread) {
        return Vec3{unit(engine), unit(engine) * 0.1f, unit(engine)} * spread;
    };

    for (const bool inARow : {false, true}) {
        SCOPED_TRACE(inARow ? "laid in a row" : "scattered");
        btDbvt tree;
        std::deque<Occupant> occupants;
        std::vector<btDbvtNode*> leaves;
        for (int i = 0; i < 400; ++i) {
            const Vec3 at = inARow ? Vec3(static_cast<float>(i) * 0.5f, 0, 0) : around(60);
            leaves.push_back(tree.insert(box(at, Vec3(0.4f, 1, 0.4f)), &occupants.emplace_back()));
        }

        const auto plainOrder = [&](const btDbvtVolume& region) {
            std::vector<const Occupant*> met;
            const auto reaches = [&](const btDbvtVolume& node) { return Intersect(node, region); };
            physics::detail::descend(tree.m_root, reaches,
                                     [&](const Occupant& it) { met.push_back(&it); });
            return met;
        };
        const auto batchedOrder = [&]<int deepest>(const btDbvtVolume& region) {
            std::vector<const Occupant*> met;
            const auto reaches = [&](const btDbvtVolume& node) { return Intersect(node, region); };
            const auto note = [&](const Occupant& it) { met.push_back(&it); };
            physics::detail::Gatherer<deepest> gatherer(note);
            gatherer.walk(tree.m_root, reaches);
            gatherer.finish();
            return met;
        };

        std::size_t longest = 0;
        for (int round = 0; round < 300; ++round) {
            for (int step = 0; step < 20; ++step) {
                btDbvtNode*& leaf = leaves[engine() % leaves.size()];
                const Vec3 center = physics::detail::fromBullet(leaf->volume.Center());
                const float reach = step % 5 == 0 ? 20.0f : 0.4f;
                btDbvtVolume moved =
                    box(center + around(reach) - around(reach), Vec3(0.4f, 1, 0.4f));
                if (!leaf->volume.Contain(moved))
                    tree.update(leaf, moved, 0.3f);
            }
            if (round % 10 == 0) {
                std::swap(leaves[engine() % leaves.size()], leaves.back());
                tree.remove(leaves.back());
                leaves.back() = tree.insert(box(around(60), Vec3(0.5f)), &occupants.emplace_back());
            }
            const btDbvtVolume region = box(around(60), Vec3(0.5f + unit(engine) * 12));
            const std::vector<const Occupant*> plain = plainOrder(region);
            ASSERT_EQ(batchedOrder.template operator()<48>(region), plain) << round;
            // With room for only two branches to come back to, as in a tree grown lopsided.
            ASSERT_EQ(batchedOrder.template operator()<2>(region), plain) << round;
            longest = std::max(longest, plain.size());
        }
        // Some regions held more than a batch, so the order held across the batches too.
        EXPECT_GT(longest, 40U);
    }
}

}  // namespace
