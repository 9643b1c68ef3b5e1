/// Rectangles, boxes and rays.
#pragma once

#include "platform/core/math.h"

/// A rectangle from its bottom-left corner; y is up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }

    bool contains(Vec2 point) const
    {
        // The left and bottom edges belong to the rectangle, the right and top do not, so a point
        // on the border of two neighbours is in one of them. From x = 0 with width 10, 0 is inside
        // and 10 is not.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool overlaps(const Rect& other) const
    {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return all(lessThan(min(), other.max())) && all(lessThan(other.min(), max()));
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.

    static Bounds ofSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    // Expects `min` to be no greater than `max` on each axis, or the extents turn negative.
    static Bounds between(Vec3 min, Vec3 max) { return ofSize((min + max) * 0.5f, max - min); }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    Vec3 closestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }
    bool contains(Vec3 point) const { return all(lessThanEqual(abs(point - center), extents)); }

    bool overlaps(const Bounds& other) const
    {
        // Touching boxes count, unlike touching rectangles: extents of 1 and 2 overlap up to 3
        // between centres.
        return all(lessThanEqual(abs(other.center - center), extents + other.extents));
    }

    // A point is a box without size. A default box is itself a point at the origin, so start from
    // the first point to keep the origin out.
    void include(Vec3 point) { include(Bounds{.center = point}); }

    void include(const Bounds& other)
    {
        *this = between(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }

    /// The smallest axis-aligned box round this one once it is transformed.
    Bounds transformed(const Mat4& matrix) const
    {
        // Absolute values let the extents add up whatever way the axes turn: a cube with extents
        // of 1, turned 45° about y, reaches 1.414 along x and z.
        const glm::mat3 reach(abs(Vec3(matrix[0])), abs(Vec3(matrix[1])), abs(Vec3(matrix[2])));
        return {transformPoint(matrix, center), reach * extents};
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = axis::forward;  ///< Of unit length.

    // The result is `distance` away only while `direction` has unit length.
    Vec3 at(float distance) const { return origin + direction * distance; }
};
