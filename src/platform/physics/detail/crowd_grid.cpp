#include "platform/physics/detail/crowd_grid.h"

#include "platform/physics/detail/space.h"

#include <array>
#include <bit>

namespace physics::detail {
namespace {

/// Beyond this, coordinates would not fit a square's number; such a place is kept apart.
constexpr float farthest = 1e6f;
/// An occupant filed under more squares than this is kept apart, and a region that spans more
/// is searched down the tree.
constexpr int widestFiling = 3;
constexpr int widestRegion = 4;
/// Kept apart beyond this many, or this share of all, and the next search lays the grid out again.
constexpr std::size_t fewestApart = 96;
constexpr std::size_t shareApart = 8;

bool isNear(const Bounds& bounds)
{
    return all(lessThanEqual(abs(bounds.center) + bounds.extents, Vec3(farthest)));
}

bool holds(const Bounds& outer, const Bounds& inner)
{
    return all(lessThanEqual(outer.min(), inner.min())) &&
           all(lessThanEqual(inner.max(), outer.max()));
}

}  // namespace

CrowdGrid::Square CrowdGrid::squareOf(Vec3 point)
{
    return {floorToInt(point.x / squareSize), floorToInt(point.z / squareSize)};
}

std::size_t CrowdGrid::slotOf(Square square) const
{
    const auto x = static_cast<std::uint32_t>(square.x);
    const auto z = static_cast<std::uint32_t>(square.z);
    return ((x * 0x9E3779B1u) ^ (z * 0x85EBCA77u)) & slotMask_;
}

void CrowdGrid::expire()
{
    if (!std::exchange(fresh_, false))
        return;
    for (Occupant* occupant : apart_)
        occupant->apart = false;
    apart_.clear();
    gone_.clear();
    entries_.clear();
}

void CrowdGrid::layOut(const std::vector<Occupant*>& moving)
{
    if (++layOuts_ == 0)
        ++layOuts_;

    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(64, 2 * moving.size()));
    slotMask_ = slots - 1;
    starts_.assign(slots + 1, 0);
    entries_.clear();

    // Each occupant's slots, at most one of each, counted first and then filled in.
    const auto forEachSlot = [&](const Occupant& occupant, auto file) {
        const Square low = squareOf(occupant.filed.min());
        const Square high = squareOf(occupant.filed.max());
        std::array<std::size_t, widestFiling * widestFiling> seen{};
        int count = 0;
        for (int x = low.x; x <= high.x; ++x) {
            for (int z = low.z; z <= high.z; ++z) {
                const std::size_t slot = slotOf({x, z});
                if (std::find(seen.begin(), seen.begin() + count, slot) != seen.begin() + count)
                    continue;
                seen[static_cast<std::size_t>(count++)] = slot;
                file(slot);
            }
        }
    };
    for (Occupant* occupant : moving) {
        occupant->filedIn = layOuts_;
        const Bounds& bounds = occupant->volume.bounds();
        occupant->filed = {bounds.center, bounds.extents + margin};
        const Square low = squareOf(occupant->filed.min());
        const Square high = squareOf(occupant->filed.max());
        if (!isNear(occupant->filed) || high.x - low.x >= widestFiling ||
            high.z - low.z >= widestFiling) {
            occupant->apart = true;
            apart_.push_back(occupant);
            continue;
        }
        forEachSlot(*occupant, [&](std::size_t slot) { ++starts_[slot + 1]; });
    }
    for (std::size_t slot = 1; slot <= slots; ++slot)
        starts_[slot] += starts_[slot - 1];
    entries_.resize(starts_[slots]);
    ends_.assign(starts_.begin(), starts_.end() - 1);
    for (Occupant* occupant : moving) {
        if (occupant->apart)
            continue;
        const Entry entry{occupant->filed.min(), occupant->filed.max(), occupant};
        forEachSlot(*occupant, [&](std::size_t slot) { entries_[ends_[slot]++] = entry; });
    }
    mostApart_ = std::max(fewestApart, moving.size() / shareApart);
    fresh_ = true;
}

void CrowdGrid::noteMoved(Occupant& occupant)
{
    if (!fresh_ || occupant.apart)
        return;
    if (occupant.filedIn == layOuts_ && holds(occupant.filed, occupant.volume.bounds()))
        return;
    occupant.apart = true;
    apart_.push_back(&occupant);
    if (apart_.size() > mostApart_)
        expire();
}

void CrowdGrid::noteGone(std::shared_ptr<Occupant> occupant)
{
    if (fresh_ && (occupant->filedIn == layOuts_ || occupant->apart))
        gone_.push_back(std::move(occupant));
}

bool CrowdGrid::suits(const Bounds& region) const
{
    if (!isNear(region))
        return false;
    const Square low = squareOf(region.min());
    const Square high = squareOf(region.max());
    return high.x - low.x < widestRegion && high.z - low.z < widestRegion;
}

void CrowdGrid::search(const Bounds& region, Visitor<void(const Occupant&)> visit) const
{
    const Vec3 low = region.min();
    const Vec3 high = region.max();
    const Square first = squareOf(low);
    const Square last = squareOf(high);
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
            const std::size_t slot = slotOf({x, z});
            for (std::uint32_t i = starts_[slot]; i < starts_[slot + 1]; ++i) {
                const Entry& entry = entries_[i];
                if (!all(lessThanEqual(entry.min, high)) || !all(lessThanEqual(low, entry.max)))
                    continue;
                // Found once, in the first square that both it and the region cover.
                const Square own = squareOf(entry.min);
                if (std::max(own.x, first.x) != x || std::max(own.z, first.z) != z)
                    continue;
                const Occupant& occupant = *entry.occupant;
                if (occupant.isMoving() && !occupant.apart)
                    visit(occupant);
            }
        }
    }
    for (const Occupant* occupant : apart_) {
        if (occupant->isMoving())
            visit(*occupant);
    }
}

}  // namespace physics::detail
