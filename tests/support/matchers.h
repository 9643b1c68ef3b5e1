/// Comparisons for vectors: `EXPECT_THAT(position, isNear({1, 2, 3}))`.
#pragma once

#include "platform/core/math.h"

#include <gmock/gmock.h>

namespace glm {

// Lets tests compare vectors by distance and print them readably; the printer sits in glm because
// GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const vec3& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

}  // namespace glm

MATCHER_P2(isWithinDistanceOf, expected, tolerance, "")
{
    return distance(arg, expected) <= tolerance;
}

inline auto isNear(Vec3 expected, float tolerance = 1e-3f)
{
    return isWithinDistanceOf(expected, tolerance);
}
