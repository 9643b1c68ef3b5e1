/*
 * Sculpts a body from balls, limbs and boxes that melt together, and turns it into a triangle
 * skin. The setters change a shared brush and adding a volume copies it, so a setting holds from
 * the next volume on. The volumes then act as one signed distance, negative inside, folded
 * together in the order they were added, so a carving volume cuts only what came before it.
 * `solid` samples that distance on a grid, thins the net and works out normal, paint and exposure
 * for the corners that are left.
 */
#include "content/kit/blob.h"

#include "content/kit/detail/points.h"
#include "content/kit/detail/surface_net.h"

#include <algorithm>

namespace kit {

namespace {

constexpr float farAway = 1e6f;

// Dips below the smaller distance where the two differ by less than `blend`, by a quarter of
// `blend` at most. With `blend` 0.04 and both distances 0.01 it gives 0.01 - 0.0016 / 0.16 = 0, so
// the surface swells out to that point. The floor under the divisor keeps a `blend` of 0 from
// dividing 0 by 0.
float smoothMin(float a, float b, float blend)
{
    const float overlap = std::max(blend - std::abs(a - b), 0.0f);
    return std::min(a, b) - overlap * overlap / std::max(4 * blend, 1e-6f);
}

}  // namespace

float Blob::Volume::distance(Vec3 point) const
{
    // Folds the point to the side where the volume's middle lies, so one volume serves both
    // halves.
    if (mirrored)
        point.x = std::copysign(point.x, centre.x + (kind == Kind::Limb ? extents.x / 2 : 0));
    if (kind == Kind::Limb) {
        const float t = detail::alongSegment(point, centre, centre + extents);
        return glm::distance(point, centre + extents * t) - glm::mix(radii.x, radii.y, t);
    }
    const Vec3 local = toLocal * (point - centre);
    // Right in sign and 0 on the surface, but too small around an uneven ball: radii 0.1, 0.2, 0.1
    // and a point 0.4 up the long axis give (2 - 1) * 0.1, not 0.2.
    if (kind == Kind::Ball)
        return (length(local / extents) - 1) * std::min({extents.x, extents.y, extents.z});
    const Vec3 beyond = glm::abs(local) - extents;
    return length(glm::max(beyond, 0.0f)) +
           std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

Bounds Blob::Volume::bounds() const
{
    Vec3 middle = centre;
    Vec3 reach;
    if (kind == Kind::Limb) {
        middle += extents * 0.5f;
        reach = glm::abs(extents) * 0.5f + std::max(radii.x, radii.y);
    } else {
        for (int axis = 0; axis < 3; ++axis)
            reach[axis] = dot(glm::abs(toLocal[axis]), extents);
    }
    // Both copies must fit: a middle at x = 0.3 with a reach of 0.1 becomes 0 with a reach of 0.4.
    if (mirrored)
        reach.x += std::abs(std::exchange(middle.x, 0.0f));
    reach += blend * 0.5f;
    return Bounds::between(middle - reach, middle + reach);
}

Blob& Blob::paint(Paint paint)
{
    brush.paint = paint;
    return *this;
}

Blob& Blob::blend(float distance)
{
    brush.blend = distance;
    return *this;
}

Blob& Blob::mirror(bool on)
{
    brush.mirrored = on;
    return *this;
}

Blob& Blob::carve(bool on)
{
    brush.carves = on;
    return *this;
}

Blob& Blob::ball(Vec3 centre, Vec3 radii, Vec3 angles)
{
    return add(Volume::Kind::Ball, centre, radii, angles);
}

Blob& Blob::limb(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    brush.radii = {fromRadius, toRadius};
    return add(Volume::Kind::Limb, from, to - from, {});
}

Blob& Blob::box(Vec3 centre, Vec3 size, Vec3 angles)
{
    return add(Volume::Kind::Box, centre, size * 0.5f, angles);
}

Blob& Blob::add(Volume::Kind kind, Vec3 centre, Vec3 extents, Vec3 angles)
{
    Volume& volume = volumes.emplace_back(brush);
    volume.kind = kind;
    volume.centre = centre;
    volume.extents = extents;
    // The transpose of a rotation is its inverse, so this turns world directions into the volume's
    // own axes.
    volume.toLocal = glm::transpose(glm::mat3_cast(euler(angles)));
    return *this;
}

float Blob::distance(Vec3 point) const
{
    float result = farAway;
    for (const Volume& volume : volumes) {
        const float own = volume.distance(point);
        result = volume.carves ? -smoothMin(-result, own, volume.blend)
                               : smoothMin(result, own, volume.blend);
    }
    return result;
}

Solid::Corner Blob::cornerAt(Vec3 point, float step) const
{
    Solid::Corner corner;
    corner.position = point;

    // Paint changes over a shorter distance than shape does, or it would all run together.
    float surface = farAway;
    for (const Volume& volume : volumes) {
        const float own = volume.distance(point);
        // Positive where this volume, or the wall it carves, is what shows. The mix goes from 0 to
        // 1 as the lead goes from minus to plus a quarter of `blend`.
        const float lead = volume.carves ? -own - surface : surface - own;
        corner.paint = detail::mix(corner.paint, volume.paint,
                                   0.5f + 2 * lead / std::max(volume.blend, 1e-4f));
        surface = volume.carves ? std::max(surface, -own) : std::min(surface, own);
    }

    // Six neighbours minus six times the middle measures curvature: near 0 on a flat face,
    // positive on a ridge, negative in a hollow. On a ball four steps in radius `bulge / step` is
    // about 0.5, which leaves an exposure of 0.2.
    float bulge = -6 * distance(point);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 offset(0);
        offset[axis] = step;
        const float ahead = distance(point + offset), behind = distance(point - offset);
        corner.normal[axis] = ahead - behind;
        bulge += ahead + behind;
    }
    corner.normal = detail::unit(corner.normal);
    corner.exposure = clamp01(bulge / step - 0.3f);
    return corner;
}

Solid Blob::solid(int triangles, int cells) const
{
    if (volumes.empty())
        return {};
    Bounds region = volumes.front().bounds();
    for (const Volume& volume : volumes)
        if (!volume.carves)
            region.include(volume.bounds());
    const Vec3 size = region.size();
    const float cell = std::max({size.x, size.y, size.z}) / cells;

    const detail::Points net =
        detail::surfaceNet([&](Vec3 point) { return distance(point); }, region, cell);
    // The tolerance is the diagonal of the whole region, so in practice the triangle count sets
    // the limit.
    const std::vector<std::uint32_t> kept = detail::collapse(net, triangles, length(size));
    Solid skin;
    skin.faces.resize(kept.size() / 3);
    for (std::size_t i = 0; i < kept.size(); ++i)
        skin.faces[i / 3].corners[i % 3] = cornerAt(net.positions[kept[i]], cell);
    return skin;
}

}  // namespace kit
