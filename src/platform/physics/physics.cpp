#include "platform/physics/physics.h"

#include "platform/physics/detail/candidate.h"
#include "platform/physics/detail/tree_walk.h"

namespace physics {
namespace {

using namespace detail;

/// Stands in for an endless cast, whose far end could not be computed.
constexpr float longestCast = 10'000;

/// A ray, or with a radius a moving sphere.
struct Cast {
    Cast(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance)
        : path{origin, normalized(direction), std::min(maxDistance, longestCast)},
          radius(sphereRadius)
    {
    }

    void forEachHit(Filter filter, AtStart atStart, Visitor<void(const RayHit&)> visit) const
    {
        if (path.direction == Vec3(0) || !isFinite(path.at(path.length)))
            return;
        const Capsule sphere{path.origin, path.origin, radius};
        Space::instance().search(path, radius, filter, [&](const Occupant& occupant) {
            const auto contact =
                radius > 0 ? occupant.volume.sweep({sphere, path.direction, path.length, atStart})
                           : occupant.volume.castRay(path);
            if (contact)
                visit({occupant.collider, contact->point, contact->normal, contact->distance});
        });
    }

    Path path;
    float radius;
};

bool isNearer(const RayHit& a, const RayHit& b)
{
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

std::optional<RayHit> firstHit(Cast cast, Filter filter)
{
    std::optional<RayHit> first;
    cast.forEachHit(filter, AtStart::Ignore, [&](const RayHit& hit) {
        if (!first || isNearer(hit, *first))
            first = hit;
        cast.path.length = first->distance;
    });
    return first;
}

/// Empty lists to gather hits in. Queries never call out, so one set serves them all.
struct Scratch {
    std::vector<RayHit> hits;
    std::vector<Candidate> candidates;
};

Scratch& scratch()
{
    Scratch& lists = immortal<Scratch>();
    lists.hits.clear();
    lists.candidates.clear();
    return lists;
}

/// The first `limit` hits, nearest first. The order is total, so only those need sorting.
std::span<const RayHit> nearestOf(std::vector<RayHit>& hits, std::size_t limit)
{
    const std::size_t count = std::min(limit, hits.size());
    const auto end = hits.begin() + std::ptrdiff_t(count);
    if (count < hits.size())
        std::ranges::nth_element(hits, end, isNearer);
    std::ranges::sort(hits.begin(), end, isNearer);
    return std::span(hits).first(count);
}

std::span<RayHit> allHits(const Cast& cast, Filter filter, std::span<RayHit> buffer)
{
    std::vector<RayHit>& hits = scratch().hits;
    cast.forEachHit(filter, AtStart::Report, [&](const RayHit& hit) { hits.push_back(hit); });
    return {buffer.begin(), std::ranges::copy(nearestOf(hits, buffer.size()), buffer.begin()).out};
}

/// A hit's distance is that of its bounds, which needs no look at its shape. So when more bounds
/// reach into the region than the query keeps, the shapes are tested nearest first, and those
/// beyond the last one kept are never read: in a crowd most of them are other figures.
std::span<const RayHit> overlaps(const Capsule& probe, Filter filter, std::size_t limit)
{
    auto& [hits, candidates] = scratch();
    const Bounds region = boundsOf(probe);
    if (!isFinite(region.center))
        return {};
    Space::instance().gather(region, filter, [&](const Occupant& occupant) {
        const Bounds& bounds = occupant.volume.bounds();
        if (bounds.overlaps(region))
            candidates.emplace_back(distance(region.center, bounds.closestPoint(region.center)),
                                    occupant);
    });
    const auto test = [&](const Candidate& candidate) {
        const Occupant& occupant = candidate.occupant();
        if (occupant.volume.overlaps(probe)) {
            hits.push_back({.collider = Ref<Collider>(occupant.collider, occupant.key),
                            .distance = candidate.distance()});
        }
    };
    if (candidates.size() <= limit) {
        std::ranges::for_each(candidates, test);
        return nearestOf(hits, limit);
    }
    // Ordered as far as the shapes are tested, a buffer's worth at a time: most of what reaches
    // the region lies beyond the last hit kept. The hits come out in order.
    auto ordered = candidates.begin();
    for (auto next = candidates.begin(); next != candidates.end() && hits.size() < limit; ++next) {
        if (next == ordered) {
            ordered += std::ptrdiff_t(std::min(limit, std::size_t(candidates.end() - ordered)));
            if (ordered != candidates.end())
                std::ranges::nth_element(next, ordered, candidates.end(), Candidate::isNearer);
            std::ranges::sort(next, ordered, Candidate::isNearer);
        }
        test(*next);
    }
    return hits;
}

}  // namespace

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                              Triggers triggers)
{
    return firstHit({origin, 0, direction, maxDistance}, {mask, triggers});
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers)
{
    return raycast(from, to - from, distance(from, to), mask, triggers);
}

std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 LayerMask mask, Triggers triggers)
{
    return firstHit({origin, radius, direction, maxDistance}, {mask, triggers});
}

std::span<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                             std::span<RayHit> buffer, LayerMask mask, Triggers triggers)
{
    return allHits({origin, 0, direction, maxDistance}, {mask, triggers}, buffer);
}

std::span<RayHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                std::span<RayHit> buffer, LayerMask mask, Triggers triggers)
{
    return allHits({origin, radius, direction, maxDistance}, {mask, triggers}, buffer);
}

std::span<Ref<Collider>> overlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask mask, Triggers triggers)
{
    return overlapCapsule(center, center, radius, buffer, mask, triggers);
}

std::span<Ref<Collider>> overlapCapsule(Vec3 a, Vec3 b, float radius,
                                        std::span<Ref<Collider>> buffer, LayerMask mask,
                                        Triggers triggers)
{
    const auto hits = overlaps({a, b, radius}, {mask, triggers}, buffer.size());
    std::ranges::transform(hits, buffer.begin(), &RayHit::collider);
    return buffer.first(hits.size());
}

void overlapSphereAll(Vec3 center, float radius, std::vector<Ref<Collider>>& found, LayerMask mask,
                      Triggers triggers)
{
    found.clear();
    for (const RayHit& hit : overlaps({center, center, radius}, {mask, triggers}, found.max_size()))
        found.push_back(hit.collider);
}

bool checkSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers)
{
    return !overlaps({center, center, radius}, {mask, triggers}, 1).empty();
}

void ignoreCollision(Collider& first, Collider& second)
{
    const auto ignore = [](const Collider& owner, Ref<Collider> other) {
        std::vector<Ref<Collider>>& ignored = Space::occupantOf(owner).ignored;
        std::erase_if(ignored, [&](const Ref<Collider>& it) { return !it || it == other; });
        ignored.push_back(other);
    };
    ignore(first, second);
    ignore(second, first);
}

}  // namespace physics
