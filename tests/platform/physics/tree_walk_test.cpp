#include "platform/physics/detail/tree_walk.h"

#include "platform/physics/detail/bullet_math.h"

#include <gtest/gtest.h>

#include <algorithm>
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

/// Two trees grown and stirred alike, one laid out in the walk's order again and again: the same
/// shape, the same boxes and so the same leaves in the same order, and every occupant told where
/// its leaf went, while a leaf's removal and the updates after a laying find their nodes.
TEST(TreeWalk, ATreeLaidInTheWalksOrderKeepsItsShapeAsItIsStirred)
{
    std::mt19937 engine(17);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto box = [](Vec3 center, Vec3 extents) {
        return btDbvtVolume::FromCE(physics::detail::toBullet(center),
                                    physics::detail::toBullet(extents));
    };
    struct Grown {
        btDbvt tree;
        std::deque<Occupant> occupants;
    };
    Grown plain;
    Grown laid;
    const auto insert = [&](const btDbvtVolume& volume) {
        for (Grown* grown : {&plain, &laid}) {
            Occupant& occupant = grown->occupants.emplace_back();
            occupant.leaf = grown->tree.insert(volume, &occupant);
        }
    };
    // Each node's box and, for a leaf, which occupant it holds, parents before children.
    const auto shapeOf = [](const Grown& grown) {
        std::vector<std::array<float, 7>> shape;
        const auto visit = [&](const auto& self, const btDbvtNode* node) -> void {
            const btVector3 low = node->volume.Mins();
            const btVector3 high = node->volume.Maxs();
            float leaf = -1;
            if (node->isleaf()) {
                const auto* occupant = static_cast<const Occupant*>(node->data);
                EXPECT_EQ(occupant->leaf, node);
                const auto at = std::ranges::find_if(
                    grown.occupants, [&](const Occupant& it) { return &it == occupant; });
                leaf = static_cast<float>(at - grown.occupants.begin());
            }
            shape.push_back({low.x(), low.y(), low.z(), high.x(), high.y(), high.z(), leaf});
            if (!node->isleaf()) {
                EXPECT_EQ(node->childs[0]->parent, node);
                EXPECT_EQ(node->childs[1]->parent, node);
                self(self, node->childs[0]);
                self(self, node->childs[1]);
            }
        };
        if (grown.tree.m_root)
            visit(visit, grown.tree.m_root);
        return shape;
    };

    for (int i = 0; i < 300; ++i)
        insert(box(Vec3{unit(engine), 0, unit(engine)} * 50.0f, Vec3(0.4f, 1, 0.4f)));
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 15; ++step) {
            const std::size_t which = engine() % plain.occupants.size();
            const float reach = step % 4 == 0 ? 15.0f : 0.6f;
            const Vec3 by{reach * (unit(engine) - 0.5f), 0, reach * (unit(engine) - 0.5f)};
            for (Grown* grown : {&plain, &laid}) {
                Occupant& occupant = grown->occupants[which];
                if (!occupant.leaf)
                    continue;
                const Vec3 center = physics::detail::fromBullet(occupant.leaf->volume.Center());
                btDbvtVolume moved = box(center + by, Vec3(0.4f, 1, 0.4f));
                if (!occupant.leaf->volume.Contain(moved))
                    grown->tree.update(occupant.leaf, moved, 0.3f);
            }
        }
        if (round % 7 == 0) {
            const std::size_t which = engine() % plain.occupants.size();
            for (Grown* grown : {&plain, &laid}) {
                if (btDbvtNode* leaf = std::exchange(grown->occupants[which].leaf, nullptr))
                    grown->tree.remove(leaf);
            }
            insert(box(Vec3{unit(engine), 0, unit(engine)} * 50.0f, Vec3(0.5f)));
        }
        if (round % 3 == 0) {
            physics::detail::layInWalkOrder(laid.tree);
            // Each node lies before its children, and a first child before its sibling.
            const auto ordered = [](const auto& self, const btDbvtNode* node) -> bool {
                return node->isleaf() ||
                       (node < node->childs[0] && node->childs[0] < node->childs[1] &&
                        self(self, node->childs[0]) && self(self, node->childs[1]));
            };
            ASSERT_TRUE(ordered(ordered, laid.tree.m_root)) << round;
        }
        ASSERT_EQ(shapeOf(laid), shapeOf(plain)) << round;
    }
    EXPECT_EQ(laid.tree.m_leaves, plain.tree.m_leaves);
}

}  // namespace
