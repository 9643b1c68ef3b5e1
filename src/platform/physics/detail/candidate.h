#pragma once

#include "platform/physics/detail/space.h"

#include <bit>
#include <cstdint>

namespace physics::detail {

/// A collider whose bounds reach into an overlap query's region, before its shape is tested.
///
/// Candidates are sorted often and compared many times each, so the order a query keeps its hits
/// in, by distance and then as `Ref` orders ids (signed), is packed into one 64-bit number that
/// compares in a single instruction: the distance's bits above, the id below. The packing holds
/// because a distance is never negative nor NaN, and the bits of such floats order as the floats
/// do; and because turning an id's sign bit over makes unsigned order agree with signed order.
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
    /// Maps the signed range onto the unsigned one in order: INT_MIN to 0, -1 to 0x7fff'ffff.
    static constexpr std::uint32_t signBit = 0x8000'0000;

    std::uint64_t rank_;
    const Occupant* occupant_;
};

}  // namespace physics::detail
