/*
 * Works out at each step which colliders touch a watched trigger, and reports the differences from
 * the step before as enter, stay and exit calls to both objects. `step` swaps the last result into
 * `previous_`, has `findOverlaps` fill `overlaps_` afresh, then compares the two sorted lists.
 * Exits are told before any enter or stay.
 */
#include "platform/physics/detail/trigger_watch.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/detail/space.h"

namespace physics::detail {
namespace {

using Callback = void (Component::*)(Collider&);

bool isPresent(const Ref<Collider>& collider)
{
    return collider && collider->isRunning();
}

bool isMobile(const Occupant& occupant)
{
    // The cast is tried only on round volumes that have not moved. A character controller counts
    // as mobile even when `hasMoved` is false.
    return occupant.hasMoved ||
           (occupant.volume.isRound() && dynamic_cast<CharacterController*>(occupant.collider));
}

bool areInContact(const Occupant& trigger, const Occupant& other)
{
    return trigger.collider->object() != other.collider->object() &&
           (isMobile(trigger) || isMobile(other)) &&
           !Space::ignoreEachOther(*trigger.collider, *other.collider) &&
           trigger.volume.overlaps(other.volume);
}

/// An earlier callback may have destroyed either side, or switched it off.
void tell(Ref<Collider> listener, Ref<Collider> other, Callback callback)
{
    if (!listener || !other || !listener->object()->isActive())
        return;
    // Checks `other` again for each component, since one that has just been told may have
    // destroyed it.
    const auto deliver = [&](Component& component) {
        if (other)
            (component.*callback)(*other);
    };
    listener->object()->notify(std::cref(deliver));
}

void tellBoth(const std::pair<Ref<Collider>, Ref<Collider>>& pair, Callback callback)
{
    tell(pair.first, pair.second, callback);
    tell(pair.second, pair.first, callback);
}

}  // namespace

void TriggerWatch::add(Collider& trigger)
{
    if (std::ranges::find(triggers_, Ref<Collider>(trigger)) == triggers_.end())
        triggers_.emplace_back(trigger);
}

void TriggerWatch::step()
{
    std::swap(overlaps_, previous_);
    findOverlaps();
    for (const Pair& pair : previous_) {
        if (!std::binary_search(overlaps_.begin(), overlaps_.end(), pair))
            tellBoth(pair, &Component::onTriggerExit);
    }
    for (const Pair& pair : overlaps_) {
        if (!isPresent(pair.first) || !isPresent(pair.second))
            continue;
        const bool known = std::binary_search(previous_.begin(), previous_.end(), pair);
        tellBoth(pair, known ? &Component::onTriggerStay : &Component::onTriggerEnter);
    }
}

void TriggerWatch::findOverlaps()
{
    // A trigger that is switched off leaves the list here, and is watched again only after another
    // `add`.
    std::erase_if(triggers_,
                  [](const Ref<Collider>& it) { return !isPresent(it) || !it->isTrigger(); });
    overlaps_.clear();
    for (const Ref<Collider>& trigger : triggers_) {
        const Occupant& own = Space::occupantOf(*trigger);
        const Filter everything{layers::all, Triggers::Hit};
        Space::instance().search(trigger->bounds(), everything, [&](const Occupant& other) {
            // `minmax` returns references, one of them to a temporary, so the pair has to be
            // copied within this same expression.
            if (areInContact(own, other))
                overlaps_.emplace_back(std::minmax(trigger, Ref<Collider>(other.collider)));
        });
    }
    // Two triggers have each found the other.
    std::sort(overlaps_.begin(), overlaps_.end());
    // `unique` drops only neighbouring duplicates, so the sort must come first. `step` also needs
    // the order for its binary searches.
    overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end()), overlaps_.end());
}

}  // namespace physics::detail
