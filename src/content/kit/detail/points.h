/// Small tools that the modelling code shares.
#pragma once

#include "content/kit/solid.h"

#include <cstdint>
#include <vector>

namespace kit::detail {

/// The distinct positions of a solid. Corner `c` of face `f` lies at `indices[3 * f + c]`.
struct Points {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};

Points sharedPoints(const Solid& solid);

/// The indices that are left once edges have collapsed, down to so many triangles or until the
/// surface would move by `tolerance` metres.
std::vector<std::uint32_t> collapse(const Points& points, int triangles, float tolerance);

/// Smooth noise in -1..1 with features about one unit across.
float lumps(Vec3 point);

/// Like `normalized`, but sound for the tiny area normals of millimetre-sized faces.
inline Vec3 unit(Vec3 vector)
{
    const float size = length(vector);
    return size > 0 ? vector / size : Vec3(0, 1, 0);
}

/// How far along the segment, in 0..1, its closest point to `point` lies.
inline float alongSegment(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 span = to - from;
    return clamp01(dot(point - from, span) / std::max(dot(span, span), 1e-12f));
}

inline Paint mix(const Paint& a, const Paint& b, float t)
{
    return {lerp(a.color, b.color, t), lerp(a.glow, b.glow, t)};
}

template <class Change>
Solid withCorners(Solid solid, Change change)
{
    for (Solid::Face& face : solid.faces)
        for (Solid::Corner& corner : face.corners)
            change(corner);
    return solid;
}

}  // namespace kit::detail
