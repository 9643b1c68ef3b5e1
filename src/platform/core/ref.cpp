/*
 * Gives each entity a slot and a fresh id, and records per slot which id lives there, so that a
 * handle is tested by one comparison. Retiring an entity marks its slot vacant and frees it for
 * the next key.
 */
#include "platform/core/ref.h"

#include "platform/core/utility.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint32_t vacant = ~0u;

struct SlotTable {
    std::vector<std::uint32_t> ids{vacant};
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastId = 0;
};

}  // namespace

namespace detail {

// Points at a vacant id from the start, so an empty handle tests false even before the first
// entity exists.
constinit const std::uint32_t* liveIds = &vacant;
constinit HandleRemapper handleRemapper = nullptr;

void throwDeadHandle()
{
    throw std::logic_error("used a handle that is empty or whose target is destroyed");
}

}  // namespace detail

Entity::Entity(const Entity& original) : key_(original.key_)
{
    if (!detail::handleRemapper)
        throw std::logic_error("objects and components are copied only by cloning");
    detail::handleRemapper(key_);
}

Entity::~Entity()
{
    retire();
}

EntityKey Entity::reserveKey()
{
    SlotTable& table = immortal<SlotTable>();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.ids.size()));
        table.ids.push_back(vacant);
        // Growing the vector may move the ids, so the pointer that handles read through must be
        // renewed.
        detail::liveIds = table.ids.data();
    }
    const EntityKey key{.slot = table.freeSlots.back(), .id = ++table.lastId};
    table.freeSlots.pop_back();
    table.ids[key.slot] = key.id;
    return key;
}

void Entity::retire()
{
    // The destructor may follow an earlier retire. Without this test the slot would be freed
    // twice, perhaps while a new entity holds it.
    if (!isAlive())
        return;
    SlotTable& table = immortal<SlotTable>();
    table.ids[key_.slot] = vacant;
    table.freeSlots.push_back(key_.slot);
}
