#pragma once

namespace physics::detail {

/// From now on the trees' nodes are made in blocks of their own, each on a line of its own.
/// What was made before is freed as it always was.
void keepNodesTogether();

}  // namespace physics::detail
