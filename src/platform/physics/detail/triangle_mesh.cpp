/*
 * Builds a Bullet search tree over an indexed triangle list and, beside it, a flat grid over x and
 * z that lists the triangles by cell. Region visits and ray casts go through the tree, `anyOver`
 * reads only the grid, and `contains` walks the whole index list. The constructor does all the
 * building, with the grid last, and the const queries share what it left. The tree reads the
 * vertex and index vectors in place, so neither may change afterwards.
 */
#include "platform/physics/detail/triangle_mesh.h"

#include "platform/physics/detail/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <numeric>

namespace physics::detail {
namespace {

class TriangleRelay : public btTriangleCallback {
public:
    explicit TriangleRelay(Visitor<void(const Triangle&)> visit) : visit_(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override
    {
        visit_({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }

private:
    Visitor<void(const Triangle&)> visit_;
};

/// How far along the ray it meets the triangle's front. The edges are a hair generous, so that
/// no ray slips between two neighbours.
std::optional<float> meetFront(const Path& ray, const Triangle& triangle)
{
    constexpr float slack = 1e-4f;
    const Vec3 first = triangle.b - triangle.a;
    const Vec3 second = triangle.c - triangle.a;
    const Vec3 normal = glm::cross(first, second);
    // Positive when the ray runs against the normal. Zero means an edge-on ray or a triangle
    // without area, and returning early keeps the divisions below from dividing by it.
    const float facing = -glm::dot(ray.direction, normal);
    if (facing <= 0)
        return std::nullopt;

    const Vec3 offset = ray.origin - triangle.a;
    const Vec3 moment = glm::cross(offset, ray.direction);
    const float u = glm::dot(second, moment) / facing;
    const float v = -glm::dot(first, moment) / facing;
    // The direction need not have unit length: from 2 above a level face, a direction of (0, -2,
    // 0) gives a distance of 1.
    const float distance = glm::dot(offset, normal) / facing;
    if (u < -slack || v < -slack || u + v > 1 + slack || distance < 0 || distance > ray.length)
        return std::nullopt;
    return distance;
}

std::shared_ptr<const TriangleMesh> makeUnitCylinder()
{
    constexpr int sides = 16;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (int side = 0; side < sides; ++side) {
        const float angle = tau * static_cast<float>(side) / sides;
        vertices.emplace_back(std::cos(angle), -1, std::sin(angle));
        vertices.emplace_back(std::cos(angle), 1, std::sin(angle));

        // Even vertices form the lower ring and odd ones the upper. The remainder closes the ring:
        // side 15 has foot 30 and next 0.
        const int foot = 2 * side;
        const int next = 2 * ((side + 1) % sides);
        indices.insert(indices.end(), {foot, foot + 1, next, next, foot + 1, next + 1});
        // Each cap is a fan from its ring's first vertex. The two sides that meet at that vertex
        // would give triangles without area, so 14 of the 16 sides add to the caps.
        if (foot != 0 && next != 0)
            indices.insert(indices.end(), {0, foot, next, 1, next + 1, foot + 1});
    }
    return std::make_shared<TriangleMesh>(std::move(vertices), std::move(indices), true);
}

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices, bool solid)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), solid_(solid)
{
    // Bullet keeps these pointers and copies nothing. The vectors are declared before the view and
    // the tree, so they are destroyed after both. Calling `front()` needs at least one vertex.
    view_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), &vertices_.front().x, sizeof(Vec3));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(view_.get(), true);
    bounds_ =
        Bounds::between(fromBullet(tree_->getLocalAabbMin()), fromBullet(tree_->getLocalAabbMax()));
    layFootprints();
}

void TriangleMesh::layFootprints()
{
    const auto across = [](Vec3 point) { return Vec2(point.x, point.z); };
    Vec2 low(infinity);
    Vec2 high(-infinity);
    for (const int corner : indices_) {
        low = glm::min(low, across(vertices_[corner]));
        high = glm::max(high, across(vertices_[corner]));
    }
    // Returning here leaves `cellStarts_` empty, and `anyOver` then answers false for each point.
    if (!isFinite(Vec3(low, 0)) || !isFinite(Vec3(high, 0)))
        return;
    // About a cell for each two triangles, as a ground's grid lays them, and square where the
    // footprint allows. A ground whose own cells are as wide lays each triangle in one cell.
    constexpr float narrowest = 1e-3f;
    constexpr int most = 1024;
    const Vec2 size = high - low;
    const int triangles = static_cast<int>(indices_.size() / 3);
    // A ground of 10 by 10 with 200 triangles gives sqrt(10 * 10 * 2 / 200) = 1, so 10 columns and
    // 10 rows. `narrowest` keeps the side above zero for a mesh with no width along x or z.
    const float side = std::sqrt(std::max(size.x, narrowest) * std::max(size.y, narrowest) * 2 /
                                 static_cast<float>(triangles));
    const auto cellsAlong = [&](float length) {
        return length > 0 ? std::clamp(static_cast<int>(std::ceil(length / side)), 1, most) : 1;
    };
    columns_ = cellsAlong(size.x);
    rows_ = cellsAlong(size.y);
    gridStart_ = low;
    cellSize_ = {size.x > 0 ? size.x / static_cast<float>(columns_) : 1.0f,
                 size.y > 0 ? size.y / static_cast<float>(rows_) : 1.0f};

    // A footprint holds its low edges and not its high ones, unless it is no wider than an edge.
    const auto forEachCell = [&](int first, const auto& take) {
        Vec2 from = across(vertices_[indices_[first]]);
        Vec2 to = from;
        for (int corner = 1; corner < 3; ++corner) {
            from = glm::min(from, across(vertices_[indices_[first + corner]]));
            to = glm::max(to, across(vertices_[indices_[first + corner]]));
        }
        // With cells of size 1, a footprint from 2 to 3 takes cell 2 alone, as ceil(3) - 1 = 2.
        // One with no width at 3 would start at cell 3 and end at 2, so the outer max keeps it in
        // cell 3.
        const Vec2 lowCell = glm::floor((from - gridStart_) / cellSize_);
        const Vec2 highCell = glm::max(glm::ceil((to - gridStart_) / cellSize_) - 1.0f, lowCell);
        const auto clampTo = [](float at, int count) {
            return std::clamp(static_cast<int>(at), 0, count - 1);
        };
        for (int row = clampTo(lowCell.y, rows_); row <= clampTo(highCell.y, rows_); ++row) {
            for (int column = clampTo(lowCell.x, columns_); column <= clampTo(highCell.x, columns_);
                 ++column)
                take(row * columns_ + column);
        }
    };
    // Counts go one slot late, so that the running sum turns them into starts: counts of 2, 0 and
    // 1 are stored as 0, 2, 0, 1 and become 0, 2, 2, 3.
    cellStarts_.assign(std::size_t(columns_ * rows_) + 1, 0);
    for (int first = 0; first < 3 * triangles; first += 3)
        forEachCell(first, [&](int cell) { ++cellStarts_[std::size_t(cell) + 1]; });
    std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
    cellTriangles_.resize(std::size_t(cellStarts_.back()));
    // The next free slot of each cell, kept apart so that `cellStarts_` survives the filling. The
    // second pass must visit the same cells as the first, or entries would spill into a
    // neighbour's range.
    std::vector<int> filled(cellStarts_.begin(), cellStarts_.end() - 1);
    for (int first = 0; first < 3 * triangles; first += 3)
        forEachCell(first, [&](int cell) { cellTriangles_[std::size_t(filled[cell]++)] = first; });
}

TriangleMesh::~TriangleMesh() = default;

std::shared_ptr<const TriangleMesh> TriangleMesh::unitCylinder()
{
    static const auto cylinder = makeUnitCylinder();
    return cylinder;
}

bool TriangleMesh::contains(Vec3 point) const
{
    if (!solid_)
        return false;
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const Vec3 corner = vertices_[indices_[i]];
        const Vec3 outward =
            glm::cross(vertices_[indices_[i + 1]] - corner, vertices_[indices_[i + 2]] - corner);
        // Faces wind outwards, so a point in front of any one plane is outside a convex mesh. A
        // point exactly on a face counts as inside.
        if (glm::dot(point - corner, outward) > 0)
            return false;
    }
    return true;
}

void TriangleMesh::forEachTriangle(const Bounds& region, Visitor<void(const Triangle&)> visit) const
{
    TriangleRelay relay(visit);
    tree_->processAllTriangles(&relay, toBullet(region.min()), toBullet(region.max()));
}

bool TriangleMesh::anyOver(Vec3 point, Visitor<bool(const Triangle&)> test) const
{
    const Vec2 at = (Vec2(point.x, point.z) - gridStart_) / cellSize_;
    // Written so that a point at no finite place lies outside.
    if (cellStarts_.empty() || !(at.x >= 0 && at.x < static_cast<float>(columns_) && at.y >= 0 &&
                                 at.y < static_cast<float>(rows_)))
        return false;
    const auto cell = std::size_t(static_cast<int>(at.y) * columns_ + static_cast<int>(at.x));
    const auto turn = [](Vec3 from, Vec3 to, Vec3 point) {
        return (to.x - from.x) * (point.z - from.z) - (to.z - from.z) * (point.x - from.x);
    };
    for (int i = cellStarts_[cell]; i < cellStarts_[cell + 1]; ++i) {
        const int first = cellTriangles_[std::size_t(i)];
        const Triangle triangle{vertices_[indices_[first]], vertices_[indices_[first + 1]],
                                vertices_[indices_[first + 2]]};
        const float ab = turn(triangle.a, triangle.b, point);
        const float bc = turn(triangle.b, triangle.c, point);
        const float ca = turn(triangle.c, triangle.a, point);
        // The turns share a sign when the point is inside the triangle as seen along y, whichever
        // way it winds. Zero fits both signs, so edges and corners count.
        const bool over = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
        if (over && test(triangle))
            return true;
    }
    return false;
}

std::optional<Contact> TriangleMesh::castRay(const Path& ray) const
{
    std::optional<Contact> first;
    // Named, not written inside the relay's constructor call, because the visitor stores only its
    // address and the raycast uses it later. The tree does not report triangles by distance, so
    // the nearest so far is kept.
    const auto test = [&](const Triangle& triangle) {
        const std::optional<float> distance = meetFront(ray, triangle);
        if (distance && (!first || *distance < first->distance))
            first = Contact{*distance, ray.at(*distance), triangle.normal()};
    };
    TriangleRelay relay(test);
    tree_->performRaycast(&relay, toBullet(ray.origin), toBullet(ray.at(ray.length)));
    return first;
}

}  // namespace physics::detail
