#pragma once

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/volume.h"
#include "platform/physics/physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace physics::detail {

/// What the space knows of one collider. It outlasts the collider being switched off and on.
/// What a search reads of each leaf comes first, in the occupant's first cache line.
struct alignas(cacheLineSize) Occupant {
    Collider* collider = nullptr;
    btDbvtNode* leaf = nullptr;
    /// The collider's own key, so that a search can hand it back without reading the collider.
    EntityKey key;
    /// The collider's own flag, kept here so that a search can pass over triggers without
    /// reading the collider.
    bool trigger = false;
    bool placed = false;
    bool hasMoved = false;
    Volume volume;
    std::vector<Ref<Collider>> ignored;
};
static_assert(offsetof(Occupant, volume) + sizeof(Bounds) <= cacheLineSize,
              "a search reads only the occupant's first line before it tests a shape");
static_assert(offsetof(Occupant, volume) + sizeof(Volume) <= 2 * cacheLineSize,
              "testing a shape, which reads the kind of its form, reads only one line more");

struct Filter {
    LayerMask mask = layers::all;
    Triggers triggers = Triggers::Ignore;
};

/// Reads the collider's object only when the mask leaves some layer out: in a crowd most of the
/// leaves that a search reaches are other figures, each far from the last in memory.
inline bool passes(const Occupant& occupant, Filter filter)
{
    return (filter.triggers == Triggers::Hit || !occupant.trigger) &&
           (filter.mask == layers::all ||
            layers::contains(filter.mask, occupant.collider->object()->layer()));
}

/// The box of a leaf that holds `bounds` with `slack` to spare on every side.
inline btDbvtVolume leafVolumeOf(const Bounds& bounds, float slack)
{
    return btDbvtVolume::FromCE(toBullet(bounds.center), toBullet(bounds.extents + slack));
}

/// Moves a leaf that no longer holds `volume` to hold it grown by `slack`, and leaves one that
/// does alone: most moves stay in their leaf. The tree's own update with a margin does the same,
/// but asks again whether the leaf holds it, in a call of its own.
inline void shiftLeaf(btDbvt& tree, btDbvtNode* leaf, btDbvtVolume volume, float slack)
{
    if (leaf->volume.Contain(volume))
        return;
    volume.Expand(btVector3(slack, slack, slack));
    tree.update(leaf, volume);
}

/// Finds the running colliders by place. What moves is kept in a tree apart from what does not, so
/// that a crowd never disturbs the scenery's. Moves are only noted, until a search needs them.
class Space {
public:
    Space();
    static Space& instance() { return immortal<Space>(); }
    static Occupant& occupantOf(const Collider& collider);
    static const Volume& volumeOf(const Collider& collider);
    static bool ignoreEachOther(const Collider& first, const Collider& second);

    /// Takes in a collider that has come to run, to be placed at the next search.
    void enlist(Collider& collider);
    /// Notes that a running collider has moved or changed shape.
    void noteChange(Collider& collider);
    void remove(Collider& collider);

    /// Visits at least the colliders whose bounds reach into `region`.
    void search(const Bounds& region, Filter filter, Visitor<void(const Occupant&)> visit);

    /// As `search` for a region, with the visitor called directly (in tree_walk.h).
    template <class Visit>
    void gather(const Bounds& region, Filter filter, const Visit& visit);

    /// Visits at least those within `radius` of a path. The visitor may shorten the path.
    void search(const Path& path, float radius, Filter filter,
                Visitor<void(const Occupant&)> visit);

    /// Brings the trees up to date.
    void settle();

private:
    void place(Occupant& occupant);
    void unlink(Occupant& occupant);

    template <class Test>
    void walk(const Test& reaches, Filter filter, Visitor<void(const Occupant&)> visit);

    btDbvt still_;
    btDbvt moving_;
    int addedSinceBalancing_ = 0;
    std::vector<Ref<Collider>> changed_;
};

}  // namespace physics::detail
