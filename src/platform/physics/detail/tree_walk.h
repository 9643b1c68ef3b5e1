/// The two ways the space walks a tree of colliders. Both visit the leaves in the same order.
#pragma once

#include "platform/physics/detail/space.h"

#include <array>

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

/// The leaves that a fixed region reaches, in the order that `descend` visits them, handed over a
/// batch at a time. Both children of an open node are fetched and tested together, and each leaf's
/// occupant is fetched as it is found, so that a crowd's many nodes and occupants, each on a line
/// of its own, come from memory side by side rather than one after another. Branches nested
/// deeper than `deepest` on the way down are opened in a call of their own.
template <int deepest = 48>
class Gatherer {
public:
    explicit Gatherer(Visitor<void(const Occupant&)> visit) : visit_(visit) {}

    template <class Test>
    void walk(const btDbvtNode* root, const Test& reaches)
    {
        if (root && reaches(root->volume))
            open(root, reaches);
    }

    /// Hands over what is left.
    void finish() { flush(); }

private:
    static constexpr int batchSize = 32;

    /// `node` has passed its test already.
    template <class Test>
    void open(const btDbvtNode* node, const Test& reaches)
    {
        // The second children still to open, latest last: together with the descent's own
        // order, the order in which `descend` meets them.
        std::array<const btDbvtNode*, deepest> pending;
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
            __builtin_prefetch(second);
            const bool takesFirst = reaches(first->volume);
            const bool takesSecond = reaches(second->volume);
            if (takesFirst && takesSecond && count == deepest) {
                open(first, reaches);  // A lopsided tree: the first branch in a frame of its own.
                node = second;
            } else if (takesFirst && takesSecond) {
                pending[count++] = second;
                node = first;
            } else if (takesFirst || takesSecond) {
                node = takesFirst ? first : second;
            } else if (count > 0) {
                node = pending[--count];
            } else {
                return;
            }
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

    Visitor<void(const Occupant&)> visit_;
    std::array<const Occupant*, batchSize> found_;
    int count_ = 0;
};

}  // namespace physics::detail
