/*
 * Answers contact questions about a collider's volume by picking the code for the form it holds.
 * Capsules and boxes go straight to the convex routines. For a placed mesh, the region or ray is
 * taken into the mesh's own space to find candidate triangles. Overlap, nearest and sweep queries
 * then put those triangles back in the world and measure there, while a ray is settled in mesh
 * space and only its hit is carried back.
 */
#include "platform/physics/detail/volume.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace physics::detail {
namespace {

template <class... Cases>
struct Overloads : Cases... {
    using Cases::operator()...;
};

Bounds boundsOf(const PlacedMesh& placed)
{
    return placed.mesh->bounds().transformed(placed.toWorld());
}

Box boxAround(const Volume::Form& form)
{
    if (const auto* box = std::get_if<Box>(&form))
        return *box;
    const auto& placed = std::get<PlacedMesh>(form);
    const Bounds& local = placed.mesh->bounds();
    Box box{transformPoint(placed.toWorld(), local.center), glm::mat3(placed.toWorld()),
            local.extents};
    // Moves the scale out of the axes: an extent of 2 along a column of length 3 becomes a half
    // size of 6 on a unit axis.
    for (int axis = 0; axis < 3; ++axis) {
        box.halfSize[axis] *= glm::length(box.axes[axis]);
        box.axes[axis] = glm::normalize(box.axes[axis]);
    }
    return box;
}

bool isMirrored(const PlacedMesh& placed)
{
    // Mirroring an odd number of axes, as a scale of (-1, 1, 1) does, makes the determinant
    // negative and reverses the winding. `inWorld` then swaps two corners to keep the normal
    // pointing outwards.
    return glm::determinant(glm::mat3(placed.toWorld())) < 0;
}

/// A triangle of the mesh where it stands, still facing outwards.
Triangle inWorld(const PlacedMesh& placed, bool mirrored, const Triangle& local)
{
    return {transformPoint(placed.toWorld(), local.a),
            transformPoint(placed.toWorld(), mirrored ? local.c : local.b),
            transformPoint(placed.toWorld(), mirrored ? local.b : local.c)};
}

void visitSurface(const PlacedMesh& placed, const Bounds& region,
                  Visitor<void(const Triangle&)> visit)
{
    const bool mirrored = isMirrored(placed);
    placed.mesh->forEachTriangle(region.transformed(placed.toLocal()), [&](const Triangle& local) {
        visit(inWorld(placed, mirrored, local));
    });
}

void visitSurface(const Box& box, const Bounds& /*region*/, Visitor<void(const Triangle&)> visit)
{
    for (int axis = 0; axis < 3; ++axis) {
        const auto reach = [&](int turn) {
            return box.axes[(axis + turn) % 3] * box.halfSize[(axis + turn) % 3];
        };
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 middle = box.center + reach(0) * side;
            // Flipping `u` with the side reverses the winding, so that opposite faces both point
            // outwards when the axes are right-handed.
            const Vec3 u = reach(1) * side;
            const Vec3 v = reach(2);
            visit({middle - u - v, middle + u - v, middle + u + v});
            visit({middle - u - v, middle + u + v, middle - u + v});
        }
    }
}

void visitSurface(const Capsule& capsule, const Bounds& region,
                  Visitor<void(const Triangle&)> visit)
{
    const Vec3 span = capsule.b - capsule.a;
    const Vec3 up = span == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(span);
    const Vec3 aside = std::abs(up.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 right = glm::normalize(glm::cross(up, aside)) * capsule.radius;
    // Stretches the unit cylinder over the whole capsule, round ends included. From (0, 0, 0) to
    // (0, 2, 0) with radius 0.5, the half height is 1.5 and the prism runs from y = -0.5 to 2.5.
    const Mat4 placement(Vec4(right, 0), Vec4(span / 2.0f + up * capsule.radius, 0),
                         Vec4(glm::cross(right, up), 0), Vec4(capsule.a + span / 2.0f, 1));
    // A zero radius would make the placement singular, and `PlacedMesh` has to invert it.
    if (capsule.radius > 0)
        visitSurface(PlacedMesh(TriangleMesh::unitCylinder(), placement), region, visit);
}

bool encloses(const PlacedMesh& placed, Vec3 point)
{
    return placed.mesh->contains(transformPoint(placed.toLocal(), point));
}

Bounds boundsWithin(Capsule probe, float reach)
{
    probe.radius += reach;
    return boundsOf(probe);
}

std::optional<Contact> nearestOnMesh(const PlacedMesh& placed, const Capsule& probe, float reach)
{
    std::optional<Contact> best;
    visitSurface(placed, boundsWithin(probe, reach), [&](const Triangle& triangle) {
        const Contact contact = separation(probe, triangle);
        // The first triangle must lie within `reach`, and later ones at least as near as the best.
        // With a reach of 0.5, distances of 0.3, -0.1 and 0.2 leave -0.1.
        if (contact.distance <= (best ? best->distance : reach))
            best = contact;
    });
    return best;
}

/// Whether the probe touches one of the few triangles that its first cap's centre stands over or
/// under. A probe on the ground touches the first of them, and no search of the tree is needed.
/// Any triangle that it touches lies in the tree's answer to the probe's region, so a yes here is
/// the search's own yes.
bool touchesOverOrUnder(const PlacedMesh& placed, const Capsule& probe)
{
    const bool mirrored = isMirrored(placed);
    return placed.mesh->anyOver(transformPoint(placed.toLocal(), probe.a),
                                [&](const Triangle& local) {
                                    const Triangle face = inWorld(placed, mirrored, local);
                                    return separation(probe, face).distance <= 0;
                                });
}

bool touchesMesh(const PlacedMesh& placed, const Capsule& probe)
{
    return touchesOverOrUnder(placed, probe) || touchesBySearch(placed, probe);
}

std::optional<Contact> castRayAtMesh(const PlacedMesh& placed, const Path& ray)
{
    const glm::mat3 turn(placed.toLocal());
    // The direction is not normalised again, so distances mean the same in both spaces. For a mesh
    // scaled by 2, a unit direction becomes 0.5 long, and a face 3 away in mesh space gives 3 /
    // 0.5 = 6, its distance in the world.
    const auto hit = placed.mesh->castRay(
        {transformPoint(placed.toLocal(), ray.origin), turn * ray.direction, ray.length});
    if (!hit)
        return std::nullopt;
    // With the vector on the left, the product applies the transpose of the inverse, which keeps
    // the normal square to the face under uneven scale.
    return Contact{hit->distance, ray.at(hit->distance), glm::normalize(hit->normal * turn)};
}

/// Sweeps a stretch at a time, since the box around a long diagonal would hold the whole mesh.
std::optional<Contact> sweepMesh(const PlacedMesh& placed, const Bounds& bounds, Sweep sweep)
{
    constexpr float stretchLength = 4;
    if (sweep.atStart != AtStart::Block && placed.mesh->isSolid() &&
        touchesMesh(placed, sweep.probe))
        return sweep.atStart == AtStart::Report ? std::optional(Contact{}) : std::nullopt;

    std::optional<Contact> first;
    // A length of 10 gives stretches from 0, 4 and 8, the last one 2 long. A hit at 5 cuts the
    // length to 5, so the stretch from 8 is never searched. The `<=` gives a sweep of length 0 its
    // one stretch.
    for (int stretch = 0; static_cast<float>(stretch) * stretchLength <= sweep.length; ++stretch) {
        const float start = static_cast<float>(stretch) * stretchLength;
        const Bounds region =
            boundsOf(Sweep{sweep.probe.movedBy(sweep.direction * start), sweep.direction,
                           std::min(stretchLength, sweep.length - start)});
        if (!region.overlaps(bounds))
            continue;
        visitSurface(placed, region, [&](const Triangle& triangle) {
            // Tests the whole remaining sweep, not just the stretch, so distances count from the
            // sweep's start. A large triangle may be hit beyond this stretch; the loop still goes
            // on up to that distance, where a nearer one can replace it.
            if (const auto contact = sweepConvex(sweep, triangle)) {
                first = contact;
                sweep.length = contact->distance;
            }
        });
    }
    return first;
}

}  // namespace

bool touchesBySearch(const PlacedMesh& placed, const Capsule& probe)
{
    // Catches a probe wholly inside a solid mesh, where it may touch no face.
    bool touches = encloses(placed, probe.a);
    const auto searchWithin = [&](float radius) {
        if (touches)
            return;
        visitSurface(placed, boundsOf(Capsule{probe.a, probe.b, radius}),
                     [&](const Triangle& face) {
                         // Measures the full probe even when the region is only the core, so a yes
                         // from the first search is final. The visitor cannot stop the tree's
                         // walk, so the flag skips the remaining measurements.
                         touches = touches || separation(probe, face).distance <= 0;
                     });
    };
    // Most probes stand on the ground, and the few triangles at their core settle the matter.
    constexpr float coreRadius = 0.1f;
    searchWithin(coreRadius);
    searchWithin(probe.radius);
    return touches;
}

PlacedMesh::PlacedMesh(std::shared_ptr<const TriangleMesh> triangles, const Mat4& placement)
    : mesh(std::move(triangles)),
      placing(std::make_shared<const Placing>(
          Placing{.toWorld = placement, .toLocal = glm::affineInverse(placement)}))
{
}

// `bounds_` is declared before `form_` and so is set first, while the parameter still holds its
// shape. The other order would read a form already moved from.
Volume::Volume(Form form)
    : bounds_(std::visit([](const auto& shape) { return boundsOf(shape); }, form)),
      form_(std::move(form))
{
}

bool Volume::contains(Vec3 point) const
{
    if (const auto* placed = std::get_if<PlacedMesh>(&form_))
        return encloses(*placed, point);
    return overlaps(Capsule{point, point, 0});
}

bool Volume::overlaps(const Capsule& probe) const
{
    return std::visit(
        Overloads{[&](const PlacedMesh& placed) { return touchesMesh(placed, probe); },
                  [&](const Box& box) { return gapBetween(probe, box) <= 0; },
                  [&](const Capsule& capsule) { return gapBetween(probe, capsule) <= 0; }},
        form_);
}

bool Volume::overlaps(const Volume& other) const
{
    if (const auto* capsule = std::get_if<Capsule>(&other.form_))
        return overlaps(*capsule);
    if (const auto* capsule = std::get_if<Capsule>(&form_))
        return other.overlaps(*capsule);
    // Neither form is a capsule by now, as `boxAround` requires: its `std::get` would throw on
    // one.
    return intersects(boxAround(form_), boxAround(other.form_));
}

std::optional<Contact> Volume::nearest(const Capsule& probe, float reach) const
{
    return std::visit(
        Overloads{[&](const PlacedMesh& placed) { return nearestOnMesh(placed, probe, reach); },
                  [&](const auto& convex) {
                      const Contact contact = separation(probe, convex);
                      return contact.distance <= reach ? std::optional(contact) : std::nullopt;
                  }},
        form_);
}

std::optional<Contact> Volume::castRay(const Path& ray) const
{
    // A mesh picks the first lambda, as a plain match beats a generic one. The qualified name is
    // needed because `castRay` alone would find this member.
    return std::visit(
        Overloads{[&](const PlacedMesh& placed) { return castRayAtMesh(placed, ray); },
                  [&](const auto& convex) { return detail::castRay(ray, convex); }},
        form_);
}

std::optional<Contact> Volume::sweep(Sweep sweep) const
{
    return std::visit(
        Overloads{[&](const PlacedMesh& placed) { return sweepMesh(placed, bounds_, sweep); },
                  [&](const auto& convex) { return sweepConvex(sweep, convex); }},
        form_);
}

void Volume::forEachTriangle(const Bounds& region, Visitor<void(const Triangle&)> visit) const
{
    std::visit([&](const auto& shape) { visitSurface(shape, region, visit); }, form_);
}

Bounds boundsOf(const Sweep& sweep)
{
    const Bounds start = boundsOf(sweep.probe);
    const Vec3 travel = sweep.direction * sweep.length;
    // Travel widens only one side on each axis: (3, -2, 0) lowers the minimum by 2 in y and raises
    // the maximum by 3 in x.
    return Bounds::between(start.min() + glm::min(travel, Vec3(0)),
                           start.max() + glm::max(travel, Vec3(0)));
}

}  // namespace physics::detail
