/*
 * Collects keys in a set, so a duplicate adds nothing but still refreshes the icons.
 */
#include "campaign/story/key_inventory.h"

#include "hud/ui_manager.h"

void KeyInventory::AddKey(DoorAndKeySystem::KeyType key)
{
    if (key == DoorAndKeySystem::KeyType::None)
        return;
    keys.insert(key);
    if (UIManager::Instance)
        UIManager::Instance->UpdateKeyIcons(keys);
}
