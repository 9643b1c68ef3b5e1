#include "platform/physics/detail/tree_walk.h"

#include "platform/physics/detail/candidate.h"

#include "platform/physics/detail/bullet_math.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>

namespace {

using physics::detail::Occupant;

btDbvtVolume boxBetween(Vec3 min, Vec3 max)
{
    return btDbvtVolume::FromMM(physics::detail::toBullet(min), physics::detail::toBullet(max));
}

/// Whether two trees have the same shape, leaves and boxes, to the bit.
bool sameTree(const btDbvtNode* a, const btDbvtNode* b)
{
    if (!a || !b)
        return a == b;
    const auto bits = [](const btDbvtNode* node) {
        const btVector3& low = node->volume.Mins();
        const btVector3& high = node->volume.Maxs();
        return std::bit_cast<std::array<std::uint32_t, 6>>(
            std::array{low.x(), low.y(), low.z(), high.x(), high.y(), high.z()});
    };
    if (bits(a) != bits(b) || a->isleaf() != b->isleaf())
        return false;
    if (a->isleaf())
        return a->data == b->data;
    return sameTree(a->childs[0], b->childs[0]) && sameTree(a->childs[1], b->childs[1]);
}

/// The box test of all three axes at once answers as the library's, where faces touch, where a
/// side is NaN or endless, and whatever the padding lane of a node's corners holds.
TEST(TreeWalk, ABoxReachesANodeJustWhenTheLibrarySaysTheyIntersect)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    const std::vector<btDbvtVolume> boxes = {
        boxBetween(Vec3(0), Vec3(1)),
        boxBetween(Vec3(1, 0, 0), Vec3(2, 1, 1)),  // touches the first's face
        boxBetween(Vec3(1, 1, 1), Vec3(2)),        // and its corner
        boxBetween(Vec3(std::nextafter(1.0f, 2.0f), 0, 0), Vec3(2, 1, 1)),
        boxBetween(Vec3(0.5f), Vec3(0.5f)),          // a point within
        boxBetween(Vec3(-1, 2, -1), Vec3(3, 3, 3)),  // above, on y alone
        boxBetween(Vec3(-1, -1, 1), Vec3(3, 3, 1)),  // flat, in the first's far face
        boxBetween(Vec3(-0.0f), Vec3(0.0f)),
        boxBetween(Vec3(0, nan, 0), Vec3(1)),
        boxBetween(Vec3(0), Vec3(nan, 1, 1)),
        boxBetween(Vec3(-endless), Vec3(endless)),
        boxBetween(Vec3(endless, 0, 0), Vec3(endless, 1, 1)),
        boxBetween(Vec3(1, 1, 1), Vec3(0)),  // turned inside out
    };
    std::mt19937 engine(3);
    std::uniform_real_distribution<float> coordinate(-2, 3);
    std::vector<btDbvtVolume> nodes = boxes;
    for (int i = 0; i < 300; ++i) {
        const Vec3 a{coordinate(engine), coordinate(engine), coordinate(engine)};
        const Vec3 b{coordinate(engine), coordinate(engine), coordinate(engine)};
        nodes.push_back(boxBetween(glm::min(a, b), glm::max(a, b)));
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The padding lane as the tree may leave it: a NaN, or more than any other corner.
        const float padding = i % 3 == 0 ? nan : i % 3 == 1 ? -endless : endless;
        nodes[i].tMins().m_floats[3] = padding;
        nodes[i].tMaxs().m_floats[3] = -padding;
    }
    for (const btDbvtVolume& box : nodes) {
        const physics::detail::Reach reach(box);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const btDbvtVolume& node = nodes[i];
            const btDbvtVolume& other = nodes[(i * 7 + 1) % nodes.size()];
            ASSERT_EQ(reach.meets(node), Intersect(node, box)) << i;
            ASSERT_EQ(reach.meets(node, other),
                      int(Intersect(node, box)) | int(Intersect(other, box)) << 1)
                << i;
        }
    }
}

/// A leaf moved as a crowd's are leaves the tree as the library's own update with a margin does:
/// the same shape and the same boxes, after moves within the leaf, out of it and far.
TEST(TreeWalk, ALeafShiftedGrowsAsTheLibrarysUpdateWithAMarginGrowsIt)
{
    std::mt19937 engine(17);
    std::uniform_real_distribution<float> unit(-1, 1);
    btDbvt ours;
    btDbvt theirs;
    std::vector<std::pair<btDbvtNode*, btDbvtNode*>> leaves;
    std::deque<Occupant> occupants;
    for (int i = 0; i < 300; ++i) {
        const Vec3 at{unit(engine) * 30, 0, unit(engine) * 30};
        const btDbvtVolume box = boxBetween(at - Vec3(0.4f, 0, 0.4f), at + Vec3(0.4f, 2, 0.4f));
        Occupant* occupant = &occupants.emplace_back();
        leaves.emplace_back(ours.insert(box, occupant), theirs.insert(box, occupant));
    }
    int shifted = 0;
    for (int move = 0; move < 20'000; ++move) {
        auto& [mine, library] = leaves[engine() % leaves.size()];
        const float reach = move % 9 == 0 ? 25.0f : 0.2f;
        const Vec3 at = physics::detail::fromBullet(mine->volume.Center()) +
                        Vec3(unit(engine), unit(engine) * 0.1f, unit(engine)) * reach;
        btDbvtVolume box =
            boxBetween(at - Vec3(0.41f, 1.01f, 0.41f), at + Vec3(0.41f, 1.01f, 0.41f));
        const bool leftItsLeaf = !mine->volume.Contain(box);
        physics::detail::shiftLeaf(ours, mine, box, 0.3f);
        theirs.update(library, box, 0.3f);
        shifted += leftItsLeaf;
        if (move % 500 == 0)
            ASSERT_TRUE(sameTree(ours.m_root, theirs.m_root)) << move;
    }
    EXPECT_TRUE(sameTree(ours.m_root, theirs.m_root));
    // Both kinds of move were made many times.
    EXPECT_GT(shifted, 2'000);
    EXPECT_LT(shifted, 18'000);
}

/// The one number that a candidate is ranked by orders as the distance and then the signed id do,
/// for the distances a query measures: none below zero, with zero, the smallest and the endless.
TEST(TreeWalk, ACandidatesRankOrdersByDistanceAndThenId)
{
    using physics::detail::Candidate;
    const std::vector<float> distances = {0.0f,
                                          std::numeric_limits<float>::denorm_min(),
                                          std::numeric_limits<float>::min(),
                                          0.5f,
                                          std::nextafter(0.5f, 1.0f),
                                          1.4f,
                                          3e38f,
                                          std::numeric_limits<float>::infinity()};
    const std::vector<std::uint32_t> ids = {0, 1, 2, 0x7fff'ffff, 0x8000'0000, 0xffff'ffff};
    std::deque<Occupant> occupants;
    std::vector<Candidate> candidates;
    for (const std::uint32_t id : ids) {
        Occupant& occupant = occupants.emplace_back();
        occupant.key.id = id;
        for (const float distance : distances)
            candidates.emplace_back(distance, occupant);
    }
    const auto plainlyNearer = [](const Candidate& a, const Candidate& b) {
        return a.distance() != b.distance()
                   ? a.distance() < b.distance()
                   : static_cast<int>(a.occupant().key.id) < static_cast<int>(b.occupant().key.id);
    };
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(candidates[i].distance()),
                  std::bit_cast<std::uint32_t>(distances[i % distances.size()]));
        for (const Candidate& other : candidates)
            ASSERT_EQ(Candidate::isNearer(candidates[i], other),
                      plainlyNearer(candidates[i], other))
                << i;
    }
}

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
            const auto note = [&](const Occupant& it) { met.push_back(&it); };
            physics::detail::Gatherer<decltype(note), deepest> gatherer(note);
            gatherer.walk(tree.m_root, physics::detail::Reach(region));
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
                physics::detail::shiftLeaf(tree, leaf, moved, 0.3f);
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
