/// A pickup, placed in a level or dropped by an enemy. It needs a collider, and settles on the
/// floor below it. Health and ammunition stay until the player can use them.
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "platform/scene/component.h"
#include "player/weapon_data.h"

class PickupSystem : public Component {
public:
    enum class PickupType { Health, Armor, Ammo, Weapon, Key, SecretMarker };

    PickupType type = PickupType::Health;
    int amount = 25;
    AmmoType ammoType = AmmoType::Slug;
    int weaponIndex = 0;
    DoorAndKeySystem::KeyType keyType = DoorAndKeySystem::KeyType::AmberSigil;
    bool spin = true;
    float spinSpeed = 90;
    bool playSound = true;
    float toplamaYaricap = 1.5f;  ///< Horizontal reach.

    /// Taken, and gone when the frame ends.
    bool Alindi() const { return alindi; }

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void SettleOnGround();
    bool PlayerInReach();
    void Collect(Ref<Object> player);
    /// False when the player has no use for it yet.
    bool GiveTo(Object& player) const;
    void PlaySounds() const;

    Ref<Object> oyuncu;
    float mesafeSayac = 0;  ///< Seconds until the next look for the player.
    bool alindi = false;
};
