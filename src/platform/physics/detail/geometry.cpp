/*
 * Measures how far capsules lie from capsules, boxes and triangles, whether boxes overlap, and
 * where rays enter capsules and boxes. The capsule tests find the nearest points between the
 * probe's axis and the shape and then subtract the radii, so a negative distance is a depth of
 * overlap, and a ball is a capsule whose ends meet. Box tests against capsules and rays run in the
 * box's own frame.
 */
#include "platform/physics/detail/geometry.h"

namespace physics::detail {
namespace {

// Mostly compared with squared lengths, where it stands for a length of 1e-5; unitOr squares it
// and so allows down to 1e-10.
constexpr float tiny = 1e-10f;

Vec3 unitOr(Vec3 v, Vec3 fallback)
{
    return lengthSquared(v) > tiny * tiny ? glm::normalize(v) : fallback;
}

struct PointPair {
    Vec3 onProbe;
    Vec3 onShape;

    float squaredGap() const { return lengthSquared(onProbe - onShape); }
    bool coincide() const { return squaredGap() < tiny; }
};

// An axis 0.3 from the shape with a radius of 0.5 gives a distance of -0.2. Points that coincide
// have no direction between them, hence the fallback.
Contact contactBetween(const PointPair& pair, float probeRadius, Vec3 fallbackNormal = {0, 1, 0})
{
    const Vec3 offset = pair.onProbe - pair.onShape;
    const float length = glm::length(offset);
    return {length - probeRadius, pair.onShape, pair.coincide() ? fallbackNormal : offset / length};
}

/// How far along the segment its point nearest to `point` lies, in 0..1.
float fractionNearest(Vec3 point, Vec3 from, Vec3 along)
{
    const float length = lengthSquared(along);
    return length > tiny ? clamp01(glm::dot(point - from, along) / length) : 0.0f;
}

Vec3 nearestOnSegment(Vec3 point, Vec3 from, Vec3 to)
{
    return from + (to - from) * fractionNearest(point, from, to - from);
}

/// The nearest points of the probe's axis and a segment.
PointPair nearestToSegment(const Capsule& probe, Vec3 from, Vec3 to)
{
    const Vec3 axis = probe.b - probe.a;
    const Vec3 edge = to - from;
    const Vec3 across = glm::cross(axis, edge);
    float along = 0;
    // Starts from the nearest points of the two endless lines, or from the probe's first end if
    // they are parallel. The projections below then settle both points: an axis from y = 0 to 2
    // beside an edge from y = 1 to 3 starts at 0, finds 1 on the edge and comes back to 1 on the
    // axis.
    if (lengthSquared(across) > tiny)
        along = clamp01(glm::dot(glm::cross(from - probe.a, edge), across) / lengthSquared(across));
    const Vec3 onShape = nearestOnSegment(probe.a + axis * along, from, to);
    return {nearestOnSegment(onShape, probe.a, probe.b), onShape};
}

/// The point of a segment nearest to a box about the origin. The slope of the squared distance is
/// piecewise linear with corners where the segment crosses a face's plane: bracket its zero
/// between two corners and interpolate.
Vec3 segmentPointNearestBox(Vec3 from, Vec3 to, Vec3 halfSize)
{
    const Vec3 along = to - from;
    const auto slopeAt = [&](float t) {
        const Vec3 point = from + along * t;
        return glm::dot(along, point - glm::clamp(point, -halfSize, halfSize));
    };
    // The slope never falls along the segment, so if it does not descend at the start, the start
    // is nearest. This also catches a start inside the box and a segment of no length.
    if (slopeAt(0) >= 0)
        return from;
    if (slopeAt(1) <= 0)
        return to;

    float low = 0;
    float high = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0)
            continue;
        for (const float face : {-halfSize[axis], halfSize[axis]}) {
            const float corner = (face - from[axis]) / along[axis];
            if (corner > low && corner < high)
                (slopeAt(corner) < 0 ? low : high) = corner;
        }
    }
    // The slope is below zero at low and not at high, so the divisor is not zero. Slopes of -2 at
    // 0.25 and 1 at 0.5 cross zero at 0.417.
    return from + along * (low + (high - low) * slopeAt(low) / (slopeAt(low) - slopeAt(high)));
}

/// The shortest way out through a face for a probe whose axis runs inside a box about the origin.
Contact escapeFromBox(const Capsule& probe, Vec3 inside, Vec3 halfSize)
{
    Contact best{.distance = -infinity};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The deeper end decides, as the whole capsule has to clear the face. A ball of radius
            // 0.5 at x = 0.8 in a box of half size 1 has a gap of -0.7 through +x and -1.5 through
            // a y face; the greatest gap wins.
            const float deepest = std::min(probe.a[axis] * side, probe.b[axis] * side);
            const float gap = deepest - halfSize[axis] - probe.radius;
            if (gap <= best.distance)
                continue;
            best = {gap, inside, Vec3(0)};
            best.point[axis] = halfSize[axis] * side;
            best.normal[axis] = side;
        }
    }
    return best;
}

bool liesOverFace(Vec3 point, const Triangle& triangle, Vec3 normal)
{
    // Height above the plane plays no part, and a point on an edge counts as inside. The normal
    // must follow the triangle's own winding.
    const auto withinEdge = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return withinEdge(triangle.a, triangle.b) && withinEdge(triangle.b, triangle.c) &&
           withinEdge(triangle.c, triangle.a);
}

/// How far from `offset` along `direction` a sphere about the origin begins; negative for a miss.
float entryIntoSphere(Vec3 offset, Vec3 direction, float radius)
{
    const float speed = lengthSquared(direction);
    if (speed < tiny)
        return -1;
    // The direction need not have unit length. From 5 away, straight at a radius of 1, nearest is
    // 5 and the entry 4; from inside the sphere or beyond it the result is negative, as for a
    // miss.
    const float nearest = -glm::dot(offset, direction) / speed;
    const float depth = radius * radius - lengthSquared(offset + direction * nearest);
    return depth < 0 ? -1 : nearest - std::sqrt(depth / speed);
}

/// As `entryIntoSphere`, for the tube between a capsule's caps.
float entryIntoTube(const Path& ray, const Capsule& capsule)
{
    const Vec3 axis = unitOr(capsule.b - capsule.a, Vec3(0));
    // Without the part along the axis the tube becomes a circle, while distance along the ray
    // keeps its measure. A ball has a zero axis, so it fails the test between the caps and is left
    // to the cap spheres.
    const auto across = [&](Vec3 v) { return v - axis * glm::dot(v, axis); };
    const float entry =
        entryIntoSphere(across(ray.origin - capsule.a), across(ray.direction), capsule.radius);
    const Vec3 point = ray.at(entry);
    const bool betweenCaps =
        glm::dot(point - capsule.a, axis) > 0 && glm::dot(point - capsule.b, axis) < 0;
    return betweenCaps ? entry : -1;
}

float reachAlong(const Box& box, Vec3 direction)
{
    return glm::dot(glm::abs(direction * box.axes), box.halfSize);
}

}  // namespace

Vec3 Triangle::normal() const
{
    return unitOr(glm::cross(b - a, c - a), Vec3(0));
}

Bounds boundsOf(const Capsule& capsule)
{
    return Bounds::between(glm::min(capsule.a, capsule.b) - capsule.radius,
                           glm::max(capsule.a, capsule.b) + capsule.radius);
}

Bounds boundsOf(const Box& box)
{
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(box.axes[axis]) * box.halfSize[axis];
    return Bounds::between(box.center - reach, box.center + reach);
}

Contact separation(const Capsule& probe, const Capsule& capsule)
{
    Contact contact = contactBetween(nearestToSegment(probe, capsule.a, capsule.b), probe.radius);
    contact.distance -= capsule.radius;
    contact.point += contact.normal * capsule.radius;
    return contact;
}

Contact separation(const Capsule& probe, const Box& box)
{
    const Capsule local{box.toLocal(probe.a), box.toLocal(probe.b), probe.radius};
    const Vec3 onProbe = segmentPointNearestBox(local.a, local.b, box.halfSize);
    const PointPair pair{onProbe, glm::clamp(onProbe, -box.halfSize, box.halfSize)};
    // With the axis running inside the box the nearest points coincide and give no direction, so a
    // way out through a face is sought instead.
    const Contact contact = pair.coincide() ? escapeFromBox(local, onProbe, box.halfSize)
                                            : contactBetween(pair, probe.radius);
    return {contact.distance, box.toWorld(contact.point), box.axes * contact.normal};
}

// Has to agree with the distance that separation gives for the same pair, leaving out the point
// and the normal.
float gapBetween(const Capsule& probe, const Capsule& capsule)
{
    const PointPair pair = nearestToSegment(probe, capsule.a, capsule.b);
    return glm::length(pair.onProbe - pair.onShape) - probe.radius - capsule.radius;
}

float gapBetween(const Capsule& probe, const Box& box)
{
    // A ball's ends are one point, which the box's frame takes to one point.
    const Vec3 a = box.toLocal(probe.a);
    const Capsule local{a, probe.b == probe.a ? a : box.toLocal(probe.b), probe.radius};
    const Vec3 onProbe = segmentPointNearestBox(local.a, local.b, box.halfSize);
    const PointPair pair{onProbe, glm::clamp(onProbe, -box.halfSize, box.halfSize)};
    if (pair.coincide())
        return escapeFromBox(local, onProbe, box.halfSize).distance;
    return glm::length(pair.onProbe - pair.onShape) - probe.radius;
}

Contact separation(const Capsule& probe, const Triangle& triangle)
{
    const Vec3 normal = triangle.normal();
    const bool hasFace = normal != Vec3(0);
    const float heightA = glm::dot(probe.a - triangle.a, normal);
    const float heightB = glm::dot(probe.b - triangle.a, normal);

    // The axis crosses the plane: heights of 0.6 and -0.2 meet it at 0.75 of the way. The depth is
    // that of the lower end, so the way out is always to the side the normal faces.
    if (heightA * heightB < 0) {
        const Vec3 crossing = probe.a + (probe.b - probe.a) * (heightA / (heightA - heightB));
        if (liesOverFace(crossing, triangle, normal))
            return {std::min(heightA, heightB) - probe.radius, crossing, normal};
    }

    PointPair best{Vec3(infinity), Vec3(0)};
    const auto consider = [&](const PointPair& pair) {
        if (pair.squaredGap() < best.squaredGap())
            best = pair;
    };
    // Short of a crossing, the nearest point belongs either to an end of the axis over the face or
    // to one of the three edges.
    if (hasFace && liesOverFace(probe.a, triangle, normal))
        consider({probe.a, probe.a - normal * heightA});
    if (hasFace && liesOverFace(probe.b, triangle, normal))
        consider({probe.b, probe.b - normal * heightB});
    consider(nearestToSegment(probe, triangle.a, triangle.b));
    consider(nearestToSegment(probe, triangle.b, triangle.c));
    consider(nearestToSegment(probe, triangle.c, triangle.a));
    return contactBetween(best, probe.radius, normal);
}

bool intersects(const Box& first, const Box& second)
{
    const auto separates = [&](Vec3 direction) {
        // Parallel edges give a cross product near zero, which can separate nothing. Both sides of
        // the comparison scale with the direction, so its length does not matter; boxes that just
        // touch do intersect.
        return lengthSquared(direction) > tiny &&
               std::abs(glm::dot(second.center - first.center, direction)) >
                   reachAlong(first, direction) + reachAlong(second, direction);
    };
    // Two boxes are apart exactly if one of 15 directions separates them: three axes of each and
    // nine cross products.
    for (int i = 0; i < 3; ++i) {
        if (separates(first.axes[i]) || separates(second.axes[i]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(first.axes[i], second.axes[j])))
                return false;
        }
    }
    return true;
}

std::optional<Contact> castRay(const Path& ray, const Capsule& capsule)
{
    const auto offsetFromAxis = [&](Vec3 point) {
        return point - nearestOnSegment(point, capsule.a, capsule.b);
    };
    // A ray that starts inside the capsule or on its surface reports no hit.
    if (lengthSquared(offsetFromAxis(ray.origin)) <= capsule.radius * capsule.radius)
        return std::nullopt;

    float first = infinity;
    for (const float entry :
         {entryIntoTube(ray, capsule),
          entryIntoSphere(ray.origin - capsule.a, ray.direction, capsule.radius),
          entryIntoSphere(ray.origin - capsule.b, ray.direction, capsule.radius)}) {
        if (entry >= 0)
            first = std::min(first, entry);
    }
    if (first > ray.length)
        return std::nullopt;
    return Contact{first, ray.at(first), unitOr(offsetFromAxis(ray.at(first)), -ray.direction)};
}

std::optional<Contact> castRay(const Path& ray, const Box& box)
{
    const Vec3 origin = box.toLocal(ray.origin);
    const Vec3 direction = ray.direction * box.axes;
    float entry = -infinity;
    float exit = ray.length;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, the ray misses unless it starts between them, and there
        // is nothing to divide by below.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.halfSize[axis])
                return std::nullopt;
            continue;
        }
        // The ray enters by the face turned towards it and leaves by the opposite one. The latest
        // entry and the earliest exit count: from x = -3 along +x at half size 1 they are 2 and 4.
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float face = box.halfSize[axis] * side;
        exit = std::min(exit, (-face - origin[axis]) / direction[axis]);
        if (const float crossing = (face - origin[axis]) / direction[axis]; crossing > entry) {
            entry = crossing;
            normal = box.axes[axis] * side;
        }
    }
    // A negative entry means a start inside the box or a box behind. exit began as the ray's
    // length, so a box too far off fails here too.
    if (entry < 0 || entry > exit)
        return std::nullopt;
    return Contact{entry, ray.at(entry), normal};
}

}  // namespace physics::detail
