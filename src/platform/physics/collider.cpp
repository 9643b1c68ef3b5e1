/*
 * Measures colliders into volumes in world space, and tells the shared space when they come, go or
 * change. A moved object and a new dimension both end in `onTransformChanged`, which only notes
 * the collider. Queries read the volume through `volume`, while each kind of collider builds its
 * own in `measure`.
 */
#include "platform/physics/collider.h"

#include "platform/physics/detail/simulation.h"
#include "platform/physics/detail/space.h"
#include "platform/render/mesh.h"

using physics::detail::Box;
using physics::detail::Capsule;
using physics::detail::PlacedMesh;
using physics::detail::Space;
using physics::detail::TriangleMesh;
using physics::detail::Volume;

namespace {

/// A mesh that has no triangles, or is squashed flat, takes up no room.
Volume placeMesh(std::shared_ptr<const TriangleMesh> mesh, const Mat4& matrix)
{
    // Compared with the product of the three scales: 1 × 1 × 0 counts as flat, but 0.001 on each
    // axis, which makes 1e-9, does not.
    constexpr float flattest = 1e-12f;
    if (!mesh || std::abs(determinant(glm::mat3(matrix))) < flattest)
        return Volume(Capsule{Vec3(matrix[3]), Vec3(matrix[3]), 0});
    return Volume(PlacedMesh(std::move(mesh), matrix));
}

}  // namespace

void Collider::setTrigger(bool trigger)
{
    trigger_ = trigger;
    // The occupant holds its own copy of the flag, so both must change together.
    Space::occupantOf(*this).trigger = trigger;
    // A disabled collider is left for `onEnable` to enlist.
    if (trigger_ && isRunning())
        physics::detail::enlistTrigger(*this);
}

Bounds Collider::bounds() const
{
    return volume().bounds();
}

Vec3 Collider::closestPoint(Vec3 point) const
{
    const Volume& shape = volume();
    if (shape.contains(point))
        return point;
    // Widening step by step spares a terrain the test of every triangle.
    const float farthest = distance(point, shape.bounds().center) + length(shape.bounds().extents);
    // Reaches of 2, 8, 32 and so on: with a surface 10 m away and `farthest` at 100, the first two
    // miss and the third finds it. `farthest` spans the whole bounds, so the search after the loop
    // covers the rest.
    for (float reach = 2; reach < farthest; reach *= 4) {
        if (const auto contact = shape.nearest({point, point, 0}, reach))
            return contact->point;
    }
    const auto contact = shape.nearest({point, point, 0}, farthest + 1);
    return contact ? contact->point : point;
}

const Volume& Collider::volume() const
{
    return Space::volumeOf(*this);
}

void Collider::onEnable()
{
    physics::detail::startSimulation();
    Space::instance().enlist(*this);
    if (trigger_)
        physics::detail::enlistTrigger(*this);
}

void Collider::onDisable()
{
    Space::instance().remove(*this);
}

void Collider::onTransformChanged()
{
    // While disabled there is nothing to note, as `onDisable` took the collider out of the space.
    if (isRunning())
        Space::instance().noteChange(*this);
}

void Collider::remeasure(Volume& volume) const
{
    // Replaces the whole volume; boxes and capsules override this to reform the one they have.
    volume = measure();
}

Box BoxCollider::shape() const
{
    const Object& owner = *object();
    // Half sizes stay positive under a mirroring scale: a size of 2 at scale -3 gives 3.
    return {owner.toWorldPoint(center()), mat3_cast(owner.rotation()),
            abs(size_ * owner.worldScale()) / 2.0f};
}

Volume BoxCollider::measure() const
{
    return Volume(shape());
}

void BoxCollider::remeasure(Volume& volume) const
{
    volume.reform(shape());
}

Volume SphereCollider::measure() const
{
    const Vec3 scale = abs(object()->worldScale());
    const Vec3 middle = object()->toWorldPoint(center());
    // A sphere is a capsule whose two ends meet.
    return Volume(Capsule{middle, middle, radius_ * std::max({scale.x, scale.y, scale.z})});
}

Capsule CapsuleCollider::shape() const
{
    const Object& owner = *object();
    const Vec3 scale = abs(owner.worldScale());
    const float radius = radius_ * std::max(scale.x, scale.z);
    const Vec3 middle = owner.toWorldPoint(center());
    // From the middle to the centre of a cap: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, which leaves a sphere of the full radius.
    const Vec3 toCap = owner.up() * std::max(height_ * scale.y / 2 - radius, 0.0f);
    return {middle - toCap, middle + toCap, radius};
}

Volume CapsuleCollider::measure() const
{
    return Volume(shape());
}

void CapsuleCollider::remeasure(Volume& volume) const
{
    volume.reform(shape());
}

Volume CylinderCollider::measure() const
{
    // Fitted to the radius and half the height first, so that the world matrix can then scale it
    // unevenly.
    const Mat4 fit = placement(center(), {}, {radius_, height_ / 2, radius_});
    return placeMesh(TriangleMesh::unitCylinder(), object()->worldMatrix() * fit);
}

void MeshCollider::setMesh(const Mesh& mesh)
{
    Indices indices;
    // The sub-meshes all index the same positions, so their lists can simply be joined.
    for (const Indices& subMesh : mesh.subMeshes)
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    setTriangles(mesh.positions, std::move(indices));
}

void MeshCollider::setTriangles(std::vector<Vec3> vertices, std::vector<int> indices)
{
    std::shared_ptr<const TriangleMesh> triangles;
    // With less than one triangle the pointer stays null, and `placeMesh` makes a mere point of
    // it.
    if (indices.size() >= 3)
        triangles = std::make_shared<TriangleMesh>(std::move(vertices), std::move(indices), false);
    reshape(triangles_, std::move(triangles));
}

Volume MeshCollider::measure() const
{
    return placeMesh(triangles_, object()->worldMatrix() * placement(center()));
}
