/*
 * Turns a volume into a Bullet shape and the pose to put it at. A Bullet pose should not carry
 * scale, so `Fit` splits the volume into a rigid pose and a remaining size, and `BulletShape`
 * builds from the size. Moving or turning a volume leaves that size as it was, so `suits` still
 * accepts the shape.
 */
#include "platform/physics/detail/bullet_shape.h"

#include "platform/physics/detail/bullet_math.h"

#include <btBulletCollisionCommon.h>

namespace physics::detail {
namespace {

/// Bullet's own margin of 4 cm is more than half of a shard.
constexpr float margin = 0.01f;

glm::mat3 scaling(Vec3 scale)
{
    return glm::mat3(placement(Vec3(0), {}, scale));
}

Vec3 diagonal(const glm::mat3& matrix)
{
    return {matrix[0].x, matrix[1].y, matrix[2].z};
}

// Null for boxes and capsules, which the constructor relies on to tell a box from a mesh.
std::shared_ptr<const TriangleMesh> meshOf(const Volume& volume)
{
    const auto* placed = std::get_if<PlacedMesh>(&volume.form());
    return placed ? placed->mesh : nullptr;
}

std::unique_ptr<btCollisionShape> makeHull(const TriangleMesh& mesh, const glm::mat3& size)
{
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounds until every point and the margin are in.
    for (const Vec3 vertex : mesh.vertices())
        hull->addPoint(toBullet(size * vertex), false);
    hull->setMargin(margin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

Fit::Fit(const Volume& volume)
{
    Quat rotation;
    Vec3 origin = volume.bounds().center;
    if (const auto* box = std::get_if<Box>(&volume.form())) {
        rotation = quat_cast(box->axes);
        size = scaling(box->halfSize);
    } else if (const auto* capsule = std::get_if<Capsule>(&volume.form())) {
        rotation = rotationBetween(axis::up, capsule->b - capsule->a);
        // Bullet measures a capsule's height between the centres of its caps, not from tip to tip.
        size = scaling({capsule->radius, distance(capsule->a, capsule->b), capsule->radius});
    } else {
        const Mat4& matrix = std::get<PlacedMesh>(volume.form()).toWorld();
        rotation = lookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
        origin = Vec3(matrix[3]);
        // Undoing the rotation leaves the scale, plus any skew off the diagonal.
        size = mat3_cast(conjugate(rotation)) * glm::mat3(matrix);
    }
    pose = btTransform(toBullet(rotation), toBullet(origin));
}

BulletShape::BulletShape(const Volume& volume, bool moves)
    : size_(Fit(volume).size), mesh_(meshOf(volume))
{
    const Vec3 scale = diagonal(size_);
    // Asked before the mesh, since a round volume has none either.
    if (volume.isRound()) {
        shape_ = std::make_unique<btCapsuleShape>(scale.x, scale.y);
    } else if (!mesh_) {
        // A half size of 0.002 becomes 0.01, so that no side is thinner than the margin.
        shape_ = std::make_unique<btBoxShape>(toBullet(glm::max(scale, margin)));
        shape_->setMargin(margin);
    } else if (moves || mesh_->isSolid()) {
        // Bullet's triangle trees are for scenery that stays put, so a moving mesh becomes its
        // convex hull, with hollows filled.
        shape_ = makeHull(*mesh_, size_);
    } else {
        shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(&mesh_->tree(), toBullet(scale));
    }
}

bool BulletShape::suits(const Volume& volume) const
{
    constexpr float unnoticeable = 0.005f;
    // Compared with the size it was built at, so small changes cannot creep past the limit.
    return meshOf(volume) == mesh_ &&
           distance(diagonal(Fit(volume).size), diagonal(size_)) < unnoticeable;
}

}  // namespace physics::detail
