#pragma once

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
