#pragma once

#include "platform/physics/detail/space.h"

#include <bit>
#include <cstdint>

namespace physics::detail {

/// A collider whose bounds reach into an overlap query's region, before its shape is tested, with
/// its place in the query's order in one number: the distance of its bounds and then its id, as
/// a query orders its hits. A distance between two finite points is never negative nor NaN, and
/// for such floats the bits order as the floats do; the id's sign bit is turned over, so that the
/// ids order as signed numbers.
class Candidate {
public:
    Candidate(float distance, const Occupant& occupant)
        : rank_(std::uint64_t(std::bit_cast<std::uint32_t>(distance)) << 32 |
                (occupant.key.id ^ signBit)),
          occupant_(&occupant)
    {
    }

    float distance() const { return std::bit_cast<float>(std::uint32_t(rank_ >> 32)); }
    const Occupant& occupant() const { return *occupant_; }

    static bool isNearer(const Candidate& a, const Candidate& b) { return a.rank_ < b.rank_; }

private:
    static constexpr std::uint32_t signBit = 0x8000'0000;

    std::uint64_t rank_;
    const Occupant* occupant_;
};

}  // namespace physics::detail
