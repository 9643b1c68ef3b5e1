#pragma once

#include "platform/physics/collider.h"

namespace physics::detail {

/// Compares each frame's overlaps with the last one's, and tells the objects concerned.
class TriggerWatch {
public:
    void add(Collider& trigger);
    void step();

private:
    /// The older collider comes first.
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    void findOverlaps();

    std::vector<Ref<Collider>> triggers_;
    std::vector<Pair> overlaps_;  ///< Sorted, as is `previous_`.
    std::vector<Pair> previous_;
};

}  // namespace physics::detail
