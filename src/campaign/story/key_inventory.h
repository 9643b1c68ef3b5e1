/// The keys that the player has found in this scene.
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "platform/scene/component.h"

#include <set>

class KeyInventory : public Component {
public:
    /// Also refreshes the HUD's key icons. `None` is ignored.
    void AddKey(DoorAndKeySystem::KeyType key);
    bool HasKey(DoorAndKeySystem::KeyType key) const { return keys.contains(key); }
    const std::set<DoorAndKeySystem::KeyType>& Keys() const { return keys; }

private:
    std::set<DoorAndKeySystem::KeyType> keys;
};
