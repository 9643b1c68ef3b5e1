/// The two ways the space walks a tree of colliders. Both visit the leaves in the same order.
#pragma once

#include "platform/physics/detail/space.h"

#include <array>

#include <xmmintrin.h>

namespace physics::detail {

/// For a search whose visitor may change what reaches: each node is tested only as it is come to.
template <class Test, class Visit>
void descend(const btDbvtNode* node, const Test& reaches, const Visit& visit)
{
    for (; node && reaches(node->volume); node = node->childs[1]) {
        if (node->isleaf())
            return visit(*static_cast<const Occupant*>(node->data));
        // Read after the first child's branch, by when it has come from memory.
        __builtin_prefetch(node->childs[1]);
        descend(node->childs[0], reaches, visit);
    }
}

/// A fixed box that nodes are tested against, all three axes in one comparison. It answers as the
/// library's `Intersect(node, box)` does: faces that only touch meet, and a NaN on an axis meets
/// nothing. A corner is loaded as four floats, x, y, z and padding, and the padding's answer is
/// masked off.
class Reach {
public:
    explicit Reach(const btDbvtVolume& box)
        : mins_(_mm_loadu_ps(box.Mins().m_floats)), maxs_(_mm_loadu_ps(box.Maxs().m_floats))
    {
    }

    bool meets(const btDbvtVolume& node) const { return (axesMet(node) & allAxes) == allAxes; }

    /// Both at once, as two bits: bit 0 the first node's answer, bit 1 the second's. The
    /// library's own test is six comparisons, each a branch; here each node is one comparison,
    /// and the two answers come out together for the walk to use without a branch.
    int meets(const btDbvtVolume& first, const btDbvtVolume& second) const
    {
        const int met = axesMet(first) | axesMet(second) << lanes;
        return int((met & allAxes) == allAxes) | int((met >> lanes & allAxes) == allAxes) << 1;
    }

private:
    /// The bits that `axesMet` gives, one for each float of a corner.
    static constexpr int lanes = 4;
    /// x, y and z: the fourth lane is the padding.
    static constexpr int allAxes = 0b111;

    /// A bit for each lane in which `node` reaches from below the box's top to above its bottom.
    int axesMet(const btDbvtVolume& node) const
    {
        const __m128 low = _mm_loadu_ps(node.Mins().m_floats);
        const __m128 high = _mm_loadu_ps(node.Maxs().m_floats);
        return _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, maxs_), _mm_cmpge_ps(high, mins_)));
    }

    __m128 mins_;
    __m128 maxs_;
};

/// The leaves that a fixed box reaches, in the order that `descend` visits them, handed over a
/// batch at a time. Both children of an open node are tested together, and each leaf's occupant
/// is fetched as it is found, so that a crowd's many nodes and occupants, each on a line of its
/// own, come from memory side by side rather than one after another. Branches nested deeper than
/// `deepest` on the way down are opened in a call of their own. A balanced tree of a million
/// leaves is 20 deep, so only a lopsided tree needs that call, and it still walks in order.
template <class Visit, int deepest = 48>
class Gatherer {
public:
    explicit Gatherer(const Visit& visit) : visit_(visit) {}

    void walk(const btDbvtNode* root, const Reach& reach)
    {
        if (root && reach.meets(root->volume))
            open(root, reach);
    }

    /// Hands over what is left.
    void finish() { flush(); }

private:
    /// Leaves handed over at a time: enough that the occupants asked for early in a batch have
    /// come by its hand-over, and few enough that they are still in the cache then.
    static constexpr int batchSize = 32;
    /// The bits of `Reach::meets` for two nodes.
    static constexpr int takesFirst = 1;
    static constexpr int takesSecond = 2;

    /// `node` has passed its test already.
    void open(const btDbvtNode* node, const Reach& reach)
    {
        // The second children still to open, latest last: together with the descent's own
        // order, the order in which `descend` meets them. The last place is written but never
        // kept: a second child that is not taken is laid there and left.
        std::array<const btDbvtNode*, deepest + 1> pending;
        int count = 0;
        for (;;) {
            if (node->isleaf()) {
                add(*static_cast<const Occupant*>(node->data));
                if (count == 0)
                    return;
                node = pending[--count];
                continue;
            }
            const btDbvtNode* first = node->childs[0];
            const btDbvtNode* second = node->childs[1];
            const int taken = reach.meets(first->volume, second->volume);
            if (taken == (takesFirst | takesSecond) && count == deepest) [[unlikely]] {
                open(first, reach);  // A lopsided tree: the first branch in a frame of its own.
                node = second;
                continue;
            }
            // Kept only when it is taken, without a branch: written in any case, counted in
            // only then.
            pending[count] = second;
            count += taken >> 1;
            if (taken & takesFirst)
                node = first;
            else if (count > 0)
                node = pending[--count];
            else
                return;
        }
    }

    void add(const Occupant& occupant)
    {
        __builtin_prefetch(&occupant);
        found_[count_++] = &occupant;
        if (count_ == batchSize)
            flush();
    }

    void flush()
    {
        // Emptied first: the visitor may search again, which gathers in a batch of its own.
        const int count = std::exchange(count_, 0);
        for (int i = 0; i < count; ++i)
            visit_(*found_[i]);
    }

    const Visit& visit_;
    std::array<const Occupant*, batchSize> found_;
    int count_ = 0;
};

/// Visits the running colliders whose leaves reach into `region` and that pass `filter`, as
/// `search` does, with the visitor called directly.
template <class Visit>
void Space::gather(const Bounds& region, Filter filter, const Visit& visit)
{
    settle();
    const Reach reach(leafVolumeOf(region, 0));
    const auto pass = [&](const Occupant& occupant) {
        if (passes(occupant, filter))
            visit(occupant);
    };
    Gatherer<decltype(pass)> gatherer(pass);
    for (const btDbvt* tree : {&still_, &moving_})
        gatherer.walk(tree->m_root, reach);
    gatherer.finish();
}

}  // namespace physics::detail
