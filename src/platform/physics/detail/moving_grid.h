/// The moving colliders by the square of ground that the centre of their bounds stands on, with
/// their bounds beside them, for searches that may take what they find in any order.
#pragma once

#include "platform/core/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace physics::detail {

struct Occupant;

/// A crowd's neighbours are found here by reading a few short runs of bounds, where a walk of the
/// tree would read a node apart in memory for each step down and each occupant it reaches. A
/// collider wider than a square, or somewhere no square can be numbered, is kept in a list apart
/// that every search reads.
class MovingGrid {
public:
    /// Adds the occupant with its bounds, or moves it to them.
    void put(Occupant& occupant, const Bounds& bounds);
    /// Does nothing for an occupant that is not kept.
    void take(Occupant& occupant);

    /// Visits, each once and in no set order, the occupants whose bounds overlap `region`.
    template <class Visit>
    void search(const Bounds& region, const Visit& visit);

private:
    struct Entry {
        Bounds bounds;
        Occupant* occupant;
    };

    static constexpr float side = 2;  ///< Of a square, in metres.
    static constexpr int bucketBits = 12;
    static constexpr int bucketCount = 1 << bucketBits;
    static constexpr int wide = bucketCount;  ///< The place of the list apart.

    static int bucketOf(const Bounds& bounds);
    static int bucketAt(long long x, long long z);
    void read(int bucket, const Bounds& region, const auto& visit) const;

    /// Squares far apart may share a bucket: its entries' bounds tell them apart.
    std::array<std::vector<Entry>, bucketCount + 1> buckets_;
    /// The widest that any occupant in a square has been, across the ground: at most half a square.
    float reach_ = 0;
    std::vector<int> reached_;
};

template <class Visit>
void MovingGrid::search(const Bounds& region, const Visit& visit)
{
    // An occupant in a square holds its bounds within `reach_` of it.
    const Vec3 low = (region.min() - reach_) / side;
    const Vec3 high = (region.max() + reach_) / side;
    const float across = (high.x - low.x + 2) * (high.z - low.z + 2);
    if (!(across <= bucketCount)) {
        for (int bucket = 0; bucket <= bucketCount; ++bucket)
            read(bucket, region, visit);
        return;
    }
    reached_.clear();
    for (auto x = static_cast<long long>(std::floor(low.x)); x <= std::floor(high.x); ++x) {
        for (auto z = static_cast<long long>(std::floor(low.z)); z <= std::floor(high.z); ++z)
            reached_.push_back(bucketAt(x, z));
    }
    std::ranges::sort(reached_);
    reached_.erase(std::ranges::unique(reached_).begin(), reached_.end());
    reached_.push_back(wide);
    for (const int bucket : reached_)
        read(bucket, region, visit);
}

void MovingGrid::read(int bucket, const Bounds& region, const auto& visit) const
{
    for (const Entry& entry : buckets_[bucket]) {
        if (entry.bounds.overlaps(region))
            visit(*entry.occupant);
    }
}

}  // namespace physics::detail
