#pragma once

#include "platform/physics/detail/geometry.h"
#include "platform/physics/detail/visitor.h"

#include <memory>
#include <span>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace physics::detail {

/// Triangles in a search tree, in their own space. Never changes, so colliders share it.
class TriangleMesh {
public:
    /// `indices` holds at least one triangle. A `solid` mesh is closed and convex, and has an
    /// inside; any other is only a surface.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices, bool solid);
    ~TriangleMesh();

    /// A solid prism about the y axis, of radius 1, reaching from y = -1 to y = 1.
    static std::shared_ptr<const TriangleMesh> unitCylinder();

    bool isSolid() const { return solid_; }
    bool contains(Vec3 point) const;
    const Bounds& bounds() const { return bounds_; }
    std::span<const Vec3> vertices() const { return vertices_; }
    btBvhTriangleMeshShape& tree() const { return *tree_; }

    /// Visits at least every triangle that reaches into `region`.
    void forEachTriangle(const Bounds& region, Visitor<void(const Triangle&)> visit) const;

    /// The first front face on the ray. Distances count in lengths of the ray's direction.
    std::optional<Contact> castRay(const Path& ray) const;

    /// Whether `test` holds for one of the few triangles whose footprints across x and z hold the
    /// point's, found without the tree: the ground that a point stands over or under. False says
    /// nothing of the other triangles.
    bool anyOver(Vec3 point, Visitor<bool(const Triangle&)> test) const;

private:
    /// Lays each triangle's footprint, the box round it across x and z, on a grid of cells.
    void layFootprints();

    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    bool solid_;
    Bounds bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> view_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;

    Vec2 gridStart_{0};
    Vec2 cellSize_{1};
    int columns_ = 1;
    int rows_ = 1;
    /// Where each cell's triangles begin in `cellTriangles_`, and one past the last cell's end.
    std::vector<int> cellStarts_;
    /// Each triangle by the place of its first corner in `indices_`.
    std::vector<int> cellTriangles_;
};

}  // namespace physics::detail
