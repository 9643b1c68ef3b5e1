/*
 * Hashes the ground square under a collider's centre into one of 4096 buckets, or falls back to
 * one list apart. Each occupant records its bucket and slot, so a move or removal finds its entry
 * directly, and that record must be kept right whenever entries shift.
 */
#include "platform/physics/detail/moving_grid.h"

#include "platform/physics/detail/space.h"

#include <cstdint>

namespace physics::detail {

int MovingGrid::bucketAt(long long x, long long z)
{
    const auto bits = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(z) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<int>(bits >> (64 - bucketBits));
}

int MovingGrid::bucketOf(const Bounds& bounds)
{
    // Far out, a float's square is no longer a whole number of metres wide.
    constexpr float farthest = 1e6f;
    const Vec3 at = bounds.center / side;
    // Negated so that NaN, which fails these comparisons, goes to the list apart.
    if (!(bounds.extents.x <= side / 2 && bounds.extents.z <= side / 2 &&
          std::abs(at.x) < farthest && std::abs(at.z) < farthest))
        return wide;
    return bucketAt(static_cast<long long>(std::floor(at.x)),
                    static_cast<long long>(std::floor(at.z)));
}

void MovingGrid::put(Occupant& occupant, const Bounds& bounds)
{
    const int bucket = bucketOf(bounds);
    // Raised even when the bucket stays the same, since `search` widens its region by it.
    if (bucket != wide)
        reach_ = std::max({reach_, bounds.extents.x, bounds.extents.z});
    if (occupant.gridBucket == bucket) {
        buckets_[bucket][occupant.gridSlot].bounds = bounds;
        return;
    }
    take(occupant);
    std::vector<Entry>& entries = buckets_[bucket];
    occupant.gridBucket = bucket;
    occupant.gridSlot = static_cast<int>(entries.size());
    entries.push_back({bounds, &occupant});
}

void MovingGrid::take(Occupant& occupant)
{
    if (occupant.gridBucket < 0)
        return;
    std::vector<Entry>& entries = buckets_[occupant.gridBucket];
    Entry& slot = entries[occupant.gridSlot];
    slot = entries.back();
    slot.occupant->gridSlot = occupant.gridSlot;
    entries.pop_back();
    // Comes last, since an occupant at the bucket's end has just had its slot written back.
    occupant.gridBucket = occupant.gridSlot = -1;
}

}  // namespace physics::detail
