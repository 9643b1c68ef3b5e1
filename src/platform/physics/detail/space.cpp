/*
 * Finds colliders through two bounding trees fed from a queue of changes. Enlisting or moving a
 * collider only queues it; `settle` drains the queue, remeasures each collider and inserts, shifts
 * or removes its leaf, and both searches settle first. A collider starts in the still tree and
 * goes over to the moving one once its bounds differ from those it was placed with. Removal
 * unlinks the leaf at once, and a queue entry left behind is skipped.
 */
#include "platform/physics/detail/space.h"

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/node_store.h"
#include "platform/physics/detail/tree_walk.h"

namespace physics::detail {
namespace {

/// A moving collider's leaf is this much too big, so that most frames leave the tree alone.
constexpr float movingSlack = 0.3f;
/// Keeps rounding from losing a ray that only grazes a leaf, or meets a flat one.
constexpr float roundingSlack = 0.01f;

}  // namespace

Space::Space()
{
    keepNodesTogether();
}

Occupant& Space::occupantOf(const Collider& collider)
{
    std::shared_ptr<Occupant>& occupant = *collider.occupant_;
    if (!occupant)
        occupant = std::make_shared<Occupant>();
    return *occupant;
}

// A running, enlisted collider answers from its stored volume once the queue is settled; any other
// is measured afresh on each call, into the same occupant that the returned reference points at.
const Volume& Space::volumeOf(const Collider& collider)
{
    Occupant& occupant = occupantOf(collider);
    if (collider.isRunning() && occupant.collider)
        instance().settle();
    else
        occupant.volume = collider.measure();
    return occupant.volume;
}

bool Space::ignoreEachOther(const Collider& first, const Collider& second)
{
    return std::ranges::any_of(occupantOf(first).ignored,
                               [&](const Ref<Collider>& it) { return it == &second; });
}

void Space::enlist(Collider& collider)
{
    Occupant& occupant = occupantOf(collider);
    occupant.collider = &collider;
    occupant.key = collider.key();
    occupant.trigger = collider.isTrigger();
    noteChange(collider);
}

/// Reads only the collider: its occupant is read when it is placed.
void Space::noteChange(Collider& collider)
{
    // The flag keeps a collider in the queue once however often it changes, until `settle` clears
    // it.
    if (!std::exchange(*collider.queued_, true))
        changed_.emplace_back(collider);
}

void Space::remove(Collider& collider)
{
    Occupant& occupant = occupantOf(collider);
    unlink(occupant);
    occupant.collider = nullptr;
}

void Space::search(const Bounds& region, Filter filter, Visitor<void(const Occupant&)> visit)
{
    gather(region, filter, visit);
}

void Space::search(const Path& path, float radius, Filter filter,
                   Visitor<void(const Occupant&)> visit)
{
    // Finite, so that a ray that lies in a node's face gives 0 rather than NaN.
    constexpr float parallel = 1e20f;
    const Vec3 pace = glm::clamp(1.0f / path.direction, -parallel, parallel);
    const auto reaches = [&](const btDbvtVolume& node) {
        const Vec3 toMin = (fromBullet(node.Mins()) - radius - path.origin) * pace;
        const Vec3 toMax = (fromBullet(node.Maxs()) + radius - path.origin) * pace;
        const Vec3 entry = glm::min(toMin, toMax);
        const Vec3 exit = glm::max(toMin, toMax);
        // The latest entry must not come after the earliest exit. With origin 0, direction +x,
        // radius 1 and a node from 4 to 6, x gives 3 to 7, so a length of 2 misses. The length is
        // read again at each node, so a visitor that shortens the path prunes what follows.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <=
               std::min({exit.x, exit.y, exit.z, path.length});
    };
    walk(reaches, filter, visit);
}

template <class Test>
void Space::walk(const Test& reaches, Filter filter, Visitor<void(const Occupant&)> visit)
{
    settle();
    for (const btDbvt* tree : {&still_, &moving_}) {
        descend(tree->m_root, reaches, [&](const Occupant& occupant) {
            if (passes(occupant, filter))
                visit(occupant);
        });
    }
}

void Space::settle()
{
    if (changed_.empty())
        return;
    for (const Ref<Collider>& collider : changed_) {
        if (!collider)
            continue;
        *collider->queued_ = false;
        Occupant& occupant = occupantOf(*collider);
        if (occupant.collider)
            place(occupant);
    }
    changed_.clear();

    // Scenery is laid in rows, and a tree grown from rows is little better than a list.
    constexpr int worthBalancing = 64;
    constexpr int smallestSplit = 8;
    // With 100 still leaves the 65th addition rebuilds the tree, with 1000 the 501st, so the cost
    // of rebuilding is spread over many additions.
    if (addedSinceBalancing_ > std::max(worthBalancing, still_.m_leaves / 2)) {
        still_.optimizeTopDown(smallestSplit);
        addedSinceBalancing_ = 0;
    }
}

void Space::place(Occupant& occupant)
{
    // A copy, because remeasuring overwrites the volume it comes from.
    const Bounds before = occupant.volume.bounds();
    occupant.collider->remeasure(occupant.volume);
    const Bounds& bounds = occupant.volume.bounds();
    const bool shifted = bounds.center != before.center || bounds.extents != before.extents;
    // The old value of `placed` keeps a first placement from counting as a move.
    if (std::exchange(occupant.placed, true) && shifted && !occupant.hasMoved) {
        // Must come before the flag flips, since `unlink` picks the tree by `hasMoved`.
        unlink(occupant);
        occupant.hasMoved = true;
    }
    if (occupant.volume.isEmpty())
        return unlink(occupant);

    const btDbvtVolume leafVolume = leafVolumeOf(bounds, roundingSlack);
    // A leaf still in the still tree needs nothing, as its bounds have not changed.
    if (occupant.leaf) {
        if (occupant.hasMoved)
            shiftLeaf(moving_, occupant.leaf, leafVolume, movingSlack);
    } else if (occupant.hasMoved) {
        occupant.leaf = moving_.insert(leafVolume, &occupant);
    } else {
        occupant.leaf = still_.insert(leafVolume, &occupant);
        ++addedSinceBalancing_;
    }
}

void Space::unlink(Occupant& occupant)
{
    // Clearing the pointer makes a second unlink harmless and lets `place` insert a new leaf
    // later.
    if (btDbvtNode* leaf = std::exchange(occupant.leaf, nullptr))
        (occupant.hasMoved ? moving_ : still_).remove(leaf);
}

}  // namespace physics::detail
