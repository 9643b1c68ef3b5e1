#include "platform/physics/detail/triangle_mesh.h"

#include "platform/physics/detail/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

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
    const float facing = -glm::dot(ray.direction, normal);
    if (facing <= 0)
        return std::nullopt;

    const Vec3 offset = ray.origin - triangle.a;
    const Vec3 moment = glm::cross(offset, ray.direction);
    const float u = glm::dot(second, moment) / facing;
    const float v = -glm::dot(first, moment) / facing;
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

        const int foot = 2 * side;
        const int next = 2 * ((side + 1) % sides);
        indices.insert(indices.end(), {foot, foot + 1, next, next, foot + 1, next + 1});
        if (foot != 0 && next != 0)
            indices.insert(indices.end(), {0, foot, next, 1, next + 1, foot + 1});
    }
    return std::make_shared<TriangleMesh>(std::move(vertices), std::move(indices), true);
}

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices, bool solid)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), solid_(solid)
{
    view_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), &vertices_.front().x, sizeof(Vec3));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(view_.get(), true);
    bounds_ =
        Bounds::between(fromBullet(tree_->getLocalAabbMin()), fromBullet(tree_->getLocalAabbMax()));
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

std::optional<Contact> TriangleMesh::castRay(const Path& ray) const
{
    std::optional<Contact> first;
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
