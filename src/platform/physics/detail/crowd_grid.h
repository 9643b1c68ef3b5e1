#pragma once

#include "platform/core/geometry.h"
#include "platform/physics/detail/visitor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace physics::detail {

struct Occupant;

/// The moving colliders by squares of ground, laid out afresh every few frames for the region
/// searches that a crowd asks most of. Each is filed under the squares that its bounds, grown by a
/// margin, cover when it is laid out, and its entries there follow its bounds while it stays within
/// the margin; one that leaves it, or starts to move after the lay-out, is kept apart in a short
/// list until the next. A search of a small region reads a few squares' entries, side by side in
/// memory, and only the colliders whose bounds reach into it, in place of a walk down a tree of
/// far-flung nodes.
class CrowdGrid {
public:
    /// Far enough for a figure's steps in the frames between two lay-outs, even a dash's.
    static constexpr float margin = 0.4f;
    static constexpr int framesPerLayOut = 4;
    static constexpr float squareSize = 2;

    /// Counts the frames, and lays out afresh every few.
    void nextFrame()
    {
        if (++frames_ % framesPerLayOut == 0)
            expire();
    }
    /// Lays out the moving occupants again at the next search, and forgets them until then.
    void expire();
    bool isFresh() const { return fresh_; }
    void layOut(const std::vector<Occupant*>& moving);

    /// After a moving occupant was placed: its entries take its new bounds, or if it left its
    /// margin it is kept apart from then on.
    void noteMoved(Occupant& occupant);
    /// As a moving occupant leaves the space: the entries that name it stay readable until the
    /// next lay-out, and pass over it while it is gone.
    void noteGone(std::shared_ptr<Occupant> occupant);

    /// Whether a search of `region` is cheaper here than down the tree.
    bool suits(const Bounds& region) const;

    /// Visits once each occupant filed here whose bounds reach into `region`, and each kept
    /// apart, in no order to rely on.
    void search(const Bounds& region, Visitor<void(const Occupant&)> visit) const;

private:
    /// An occupant filed under more squares than this a side is kept apart.
    static constexpr int widestFiling = 2;

    /// What the grid keeps of an occupant, beside it rather than in it: an occupant's own lines
    /// are out of the cache, and a lay-out would write to each.
    struct Filing {
        Occupant* occupant;
        Bounds grown;  ///< Its bounds when it was filed, grown by the margin.
        std::array<std::uint32_t, widestFiling * widestFiling> entries{};
        std::uint8_t entryCount = 0;
        bool apart = false;
        /// While it is kept apart, its bounds as last placed.
        Vec3 min{0};
        Vec3 max{0};
    };
    struct Entry {
        Vec3 min;
        Vec3 max;
        std::uint32_t filing;
    };
    /// Its filing in this lay-out, if any.
    Filing* filingOf(const Occupant& occupant);
    void keepApart(Occupant& occupant);
    struct Square {
        int x;
        int z;
    };
    static Square squareOf(Vec3 point);
    std::size_t slotOf(Square square) const;

    bool fresh_ = false;
    std::size_t slotMask_ = 0;
    std::vector<std::uint32_t> starts_;  ///< Each slot's first entry; one more at the end.
    std::vector<std::uint32_t> ends_;    ///< Where a lay-out files each slot's next entry.
    std::vector<Entry> entries_;
    std::vector<Filing> filings_;
    /// Filings of those filed under too many squares, and of those that left their margin or came
    /// since.
    std::vector<std::uint32_t> apart_;
    std::vector<std::shared_ptr<Occupant>> gone_;
    std::uint32_t frames_ = 0;
    std::size_t mostApart_ = 0;
};

}  // namespace physics::detail
