/// Questions about the navigation mesh: the ground that agents can walk on.
///
/// In a scene without a `NavSurface` there is no mesh, and every search finds nothing.
#pragma once

#include "platform/core/math.h"

#include <optional>
#include <vector>

enum class PathStatus {
    Complete,
    Partial,  ///< The goal is cut off; the path ends as near to it as it can.
    Invalid,  ///< There is no mesh near the start or the goal.
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included.
};

namespace navigation {

/// The nearest point of the mesh, on whichever floor, if one lies within `radius`.
std::optional<Vec3> nearestPoint(Vec3 point, float radius);

/// Walks a straight line over the mesh, and gives the point where an edge stops it; nothing when
/// the way is clear. A start that is off the mesh is stopped where it is.
std::optional<Vec3> raycast(Vec3 from, Vec3 to);

NavPath findPath(Vec3 from, Vec3 to);

/// The corners of all the mesh's polygons.
std::vector<Vec3> vertices();

}  // namespace navigation
