#pragma once

#include "platform/core/geometry.h"

#include <optional>

/// Exact distances and intersections between simple shapes. Iterative solvers lose centimetres on
/// a floor hundreds of metres wide; these closed forms do not, and are quicker too.
namespace physics::detail {

/// Every point within `radius` of the segment from `a` to `b`. A sphere when the two coincide.
struct Capsule {
    Vec3 a{};
    Vec3 b{};
    float radius = 0;

    Capsule movedBy(Vec3 offset) const { return {a + offset, b + offset, radius}; }
};

struct Box {
    Vec3 center{};
    glm::mat3 axes{1};  ///< Orthonormal columns.
    Vec3 halfSize{};

    Vec3 toLocal(Vec3 point) const { return (point - center) * axes; }
    Vec3 toWorld(Vec3 point) const { return center + axes * point; }
};

struct Triangle {
    Vec3 a{};
    Vec3 b{};
    Vec3 c{};

    Vec3 normal() const;
};

/// Where a probe comes nearest to a shape, or where a cast meets it.
struct Contact {
    float distance = 0;  ///< The gap (negative when overlapping), or how far the cast went.
    Vec3 point{};        ///< On the shape.
    Vec3 normal{};       ///< Out of the shape.
};

/// The points `origin + direction * t` for t in 0..length.
struct Path {
    Vec3 origin{};
    Vec3 direction{};
    float length = 0;

    Vec3 at(float t) const { return origin + direction * t; }
};

Bounds boundsOf(const Capsule& capsule);
Bounds boundsOf(const Box& box);

Contact separation(const Capsule& probe, const Capsule& capsule);
Contact separation(const Capsule& probe, const Box& box);
Contact separation(const Capsule& probe, const Triangle& triangle);

/// The distance that `separation` gives, to the bit, without the contact's place and normal in the
/// world: all that an overlap asks of the many shapes that a crowd's queries test.
float gapBetween(const Capsule& probe, const Capsule& capsule);
float gapBetween(const Capsule& probe, const Box& box);

bool intersects(const Box& first, const Box& second);

/// Where a ray of unit direction enters the shape. Nothing when it starts inside.
std::optional<Contact> castRay(const Path& ray, const Capsule& capsule);
std::optional<Contact> castRay(const Path& ray, const Box& box);

/// What a sweep makes of a shape that it touches before it has moved.
enum class AtStart {
    Ignore,
    Report,  ///< A contact of all zeros.
    Block,   ///< Stops a sweep that would go deeper, and lets one go that leaves.
};

struct Sweep {
    Capsule probe;
    Vec3 direction{};  ///< Unit length.
    float length = 0;
    AtStart atStart = AtStart::Ignore;
};

/// Where a moving capsule first touches a convex shape. The gap is a convex function of the
/// distance travelled, so Newton's steps close in from the safe side and can never jump a wall.
template <class Convex>
std::optional<Contact> sweepConvex(const Sweep& sweep, const Convex& shape)
{
    constexpr float touching = 2e-4f;
    constexpr float grazing = 1e-3f;
    constexpr int maxSteps = 16;

    Contact nearest = separation(sweep.probe, shape);
    if (nearest.distance < 0 && sweep.atStart != AtStart::Block)
        return sweep.atStart == AtStart::Report ? std::optional(Contact{}) : std::nullopt;

    float travelled = 0;
    for (int step = 0; step < maxSteps; ++step) {
        const float closing = -glm::dot(nearest.normal, sweep.direction);
        if (closing < grazing)
            return std::nullopt;
        if (nearest.distance < touching)
            break;
        travelled += nearest.distance / closing;
        if (travelled > sweep.length)
            return std::nullopt;
        nearest = separation(sweep.probe.movedBy(sweep.direction * travelled), shape);
    }
    return Contact{travelled, nearest.point, nearest.normal};
}

}  // namespace physics::detail
