/*
 * Keeps the moving colliders in a hashed grid of ground squares, laid out by a counting sort so
 * that each slot's entries sit side by side. The cycle is expire, then layOut, then noteMoved,
 * noteGone and search until the next expire. Filings and entries refer to each other by index, and
 * apart_ lists the filings that a search must test one by one. These indices hold for a single
 * lay-out only.
 */
#include "platform/physics/detail/crowd_grid.h"

#include "platform/physics/detail/space.h"

#include <array>
#include <bit>

namespace physics::detail {
namespace {

/// Beyond this, coordinates would not fit a square's number; such a place is kept apart.
constexpr float farthest = 1e6f;
/// A region that spans more squares than this a side is searched down the tree.
constexpr int widestRegion = 4;
constexpr float roundingSlack = 0.01f;
/// Kept apart beyond this many, or this share of all, and the next search lays the grid out again.
constexpr std::size_t fewestApart = 96;
constexpr std::size_t shareApart = 8;

// A NaN fails the comparison and so counts as far, which sends such a collider to the apart list.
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

// The casts let negative squares hash too, and the mask needs a power-of-two slot count. Different
// squares may share a slot, so a search has to check what it reads there.
std::size_t CrowdGrid::slotOf(Square square) const
{
    const auto x = static_cast<std::uint32_t>(square.x);
    const auto z = static_cast<std::uint32_t>(square.z);
    return ((x * 0x9E3779B1u) ^ (z * 0x85EBCA77u)) & slotMask_;
}

// Clearing apart_ here matters, since layOut does not do it. gone_ is emptied after filings_, so
// that no filing outlasts an occupant held there.
void CrowdGrid::expire()
{
    if (!std::exchange(fresh_, false))
        return;
    filings_.clear();
    apart_.clear();
    gone_.clear();
    entries_.clear();
}

// An occupant's number may date from an earlier lay-out, so it counts only if the filing there
// points back to this occupant. A negative number turns huge in the cast and fails the size test.
CrowdGrid::Filing* CrowdGrid::filingOf(const Occupant& occupant)
{
    const auto index = static_cast<std::size_t>(occupant.filing);
    return index < filings_.size() && filings_[index].occupant == &occupant ? &filings_[index]
                                                                            : nullptr;
}

// An occupant already filed keeps its filing, whose old entries stay in the grid but are passed
// over by search once `apart` is set. noteMoved returns early for those already apart, so none is
// listed twice.
void CrowdGrid::keepApart(Occupant& occupant)
{
    Filing* filing = filingOf(occupant);
    if (!filing) {
        occupant.filing = static_cast<std::int32_t>(filings_.size());
        filing = &filings_.emplace_back(Filing{.occupant = &occupant});
    }
    filing->apart = true;
    filing->min = occupant.volume.bounds().min();
    filing->max = occupant.volume.bounds().max();
    apart_.push_back(static_cast<std::uint32_t>(occupant.filing));
}

void CrowdGrid::layOut(const std::vector<Occupant*>& moving)
{
    // At least two slots for each occupant: 100 of them ask for 200 and get 256, with a mask of
    // 255.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(64, 2 * moving.size()));
    slotMask_ = slots - 1;
    starts_.assign(slots + 1, 0);
    entries_.clear();
    filings_.clear();

    // Each occupant's slots, at most one of each, counted first and then filled in.
    const auto forEachSlot = [&](const Filing& filing, auto file) {
        const Square low = squareOf(filing.grown.min());
        const Square high = squareOf(filing.grown.max());
        // Two of an occupant's squares may hash to one slot; filed there twice, it would be
        // visited twice by a search.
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
        occupant->filing = static_cast<std::int32_t>(filings_.size());
        const Bounds& bounds = occupant->volume.bounds();
        Filing& filing = filings_.emplace_back(
            Filing{.occupant = occupant, .grown = {bounds.center, bounds.extents + margin}});
        const Square low = squareOf(filing.grown.min());
        const Square high = squareOf(filing.grown.max());
        if (!isNear(filing.grown) || high.x - low.x >= widestFiling ||
            high.z - low.z >= widestFiling) {
            filing.apart = true;
            filing.min = bounds.min();
            filing.max = bounds.max();
            apart_.push_back(static_cast<std::uint32_t>(occupant->filing));
            continue;
        }
        forEachSlot(filing, [&](std::size_t slot) { ++starts_[slot + 1]; });
    }
    // Counts sit one place up, so the running sum turns them into starts: counts of 2, 0 and 1
    // become 0, 2, 2, 3.
    for (std::size_t slot = 1; slot <= slots; ++slot)
        starts_[slot] += starts_[slot - 1];
    entries_.resize(starts_[slots]);
    ends_.assign(starts_.begin(), starts_.end() - 1);
    for (std::uint32_t index = 0; index < filings_.size(); ++index) {
        Filing& filing = filings_[index];
        if (filing.apart)
            continue;
        const Bounds& bounds = filing.occupant->volume.bounds();
        const Entry entry{bounds.min(), bounds.max(), index};
        forEachSlot(filing, [&](std::size_t slot) {
            // Remembers where the entry landed, so that noteMoved can rewrite its bounds without
            // hashing again.
            filing.entries[filing.entryCount++] = ends_[slot];
            entries_[ends_[slot]++] = entry;
        });
    }
    // The share takes over beyond 768 movers: 1,000 of them allow 125 apart.
    mostApart_ = std::max(fewestApart, moving.size() / shareApart);
    fresh_ = true;
}

void CrowdGrid::noteMoved(Occupant& occupant)
{
    if (!fresh_)
        return;
    Filing* filing = filingOf(occupant);
    const Bounds& bounds = occupant.volume.bounds();
    if (filing && filing->apart) {
        filing->min = bounds.min();
        filing->max = bounds.max();
        return;
    }
    if (filing && holds(filing->grown, bounds)) {
        // Still under the same squares: its entries follow it, so that a search reads only
        // those whose bounds reach into its region.
        for (std::uint8_t i = 0; i < filing->entryCount; ++i) {
            Entry& entry = entries_[filing->entries[i]];
            entry.min = bounds.min();
            entry.max = bounds.max();
        }
        return;
    }
    keepApart(occupant);
    if (apart_.size() > mostApart_)
        expire();
}

// Filings hold bare pointers, so the grid shares ownership of a departed occupant until expire
// drops it.
void CrowdGrid::noteGone(std::shared_ptr<Occupant> occupant)
{
    if (fresh_ && filingOf(*occupant))
        gone_.push_back(std::move(occupant));
}

// Says nothing of freshness, which the caller must check for itself. A region up to 6 units wide
// covers at most four squares a side, and so at most 16 slots are read.
bool CrowdGrid::suits(const Bounds& region) const
{
    if (searchesTreesOnly || !isNear(region))
        return false;
    const Square low = squareOf(region.min());
    const Square high = squareOf(region.max());
    return high.x - low.x < widestRegion && high.z - low.z < widestRegion;
}

void CrowdGrid::search(const Bounds& region, Visitor<void(const Occupant&)> visit) const
{
    // A little wider than the region, so that no rounding loses what the caller's test of the
    // same bounds would keep.
    const Vec3 low = region.min() - roundingSlack;
    const Vec3 high = region.max() + roundingSlack;
    const Square first = squareOf(region.min());
    const Square last = squareOf(region.max());
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
            const std::size_t slot = slotOf({x, z});
            for (std::uint32_t i = starts_[slot]; i < starts_[slot + 1]; ++i) {
                const Entry& entry = entries_[i];
                if (!all(lessThanEqual(entry.min, high)) || !all(lessThanEqual(low, entry.max)))
                    continue;
                // Found once, in the first square that both it and the region cover.
                const Square own = squareOf(entry.min);
                // An entry whose low corner lies in square 0 is reported at square 1 if the region
                // begins there. The same test drops entries of other squares that merely share the
                // slot.
                if (std::max(own.x, first.x) != x || std::max(own.z, first.z) != z)
                    continue;
                const Filing& filing = filings_[entry.filing];
                if (!filing.apart && filing.occupant->isMoving())
                    visit(*filing.occupant);
            }
        }
    }
    for (const std::uint32_t index : apart_) {
        const Filing& filing = filings_[index];
        if (all(lessThanEqual(filing.min, high)) && all(lessThanEqual(low, filing.max)) &&
            filing.occupant->isMoving())
            visit(*filing.occupant);
    }
}

}  // namespace physics::detail
