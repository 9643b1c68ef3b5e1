/*
 * Gives the player an item that lies in the world, once. Two routes lead to `Collect`: trigger
 * contact, and a timed distance check in `onUpdate` that works without any physics event.
 * `Collect` lets `GiveTo` decide; a refusal leaves the item lying for a later attempt, while
 * success marks it taken, plays the sounds and destroys it.
 */
#include "player/pickup_system.h"

#include "campaign/story/key_inventory.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"
#include "player/player_rules.h"
#include "player/weapon_system.h"
#include "shell/game_manager.h"

namespace {

constexpr float hoverHeight = 0.45f;
constexpr float verticalReach = 2.2f;
constexpr float checkInterval = 0.06f;
constexpr float soundVolume = 0.7f;

bool giveHealth(Object& player, int amount)
{
    // Parents are searched first and children second, because the object passed in may be a
    // collider's part or the tagged player object.
    Ref<HealthSystem> health = player.getInParents<HealthSystem>();
    if (!health)
        health = player.getInChildren<HealthSystem>();
    // Refused for a dead or fully healed player, so that the item is not wasted.
    if (!health || health->IsDead() || health->currentHealth >= health->maxHealth)
        return false;
    health->AddHealth(amount);
    return true;
}

bool giveAmmo(Object& player, AmmoType type, int amount)
{
    const Ref<WeaponSystem> weapons = player.getInParents<WeaponSystem>();
    // Ammunition is refused until the player has an unlocked weapon that uses it.
    if (!weapons || !weapons->BuTipteAcikSilahVar(type))
        return false;
    weapons->AddAmmo(type, amount);
    return true;
}

}  // namespace

void PickupSystem::onStart()
{
    if (const Ref<Collider> collider = get<Collider>())
        collider->setTrigger(true);
    oyuncu = findByTag(player_rules::tag);
    SettleOnGround();
}

void PickupSystem::SettleOnGround()
{
    // The ray starts half a unit up, so an item placed level with the floor still finds it. Ground
    // at height 2 puts the item at 2.45; with no ground in range it stays where it was.
    const auto ground =
        physics::raycast(position() + axis::up * 0.5f, axis::down, 6,
                         layers::allBut(layers::enemy, layers::player), Triggers::Ignore);
    if (ground)
        object()->setPosition(withY(position(), ground->point.y + hoverHeight));
}

void PickupSystem::onUpdate()
{
    if (spin)
        object()->rotateWorld(aroundAxis(spinSpeed * clocks::delta(), axis::up));
    mesafeSayac -= clocks::delta();
    if (alindi || mesafeSayac > 0)
        return;
    mesafeSayac = checkInterval;
    if (PlayerInReach())
        Collect(oyuncu);
}

bool PickupSystem::PlayerInReach()
{
    // Looked up again in case the player did not exist at the start or has been replaced since.
    if (!oyuncu)
        oyuncu = findByTag(player_rules::tag);
    if (!oyuncu)
        return false;
    const Vec3 apart = oyuncu->position() - position();
    // Height and flat distance are tested apart, which makes the reach an upright cylinder: a
    // player 3 units above is out of reach even directly overhead.
    return std::abs(apart.y) <= verticalReach && length(flat(apart)) <= toplamaYaricap;
}

void PickupSystem::onTriggerEnter(Collider& other)
{
    onTriggerStay(other);
}

void PickupSystem::onTriggerStay(Collider& other)
{
    // Repeated for as long as contact lasts, so a player who stands on a refused health item
    // receives it once hurt.
    if (player_rules::isPlayer(other))
        Collect(other.object());
}

void PickupSystem::Collect(Ref<Object> player)
{
    if (alindi || !GiveTo(*player))
        return;
    // Set before the destruction, so that the other route cannot hand out the item a second time.
    alindi = true;
    PlaySounds();
    destroy(object());
}

bool PickupSystem::GiveTo(Object& player) const
{
    // Only health and ammunition can be refused; every other type is used up on contact.
    switch (type) {
    case PickupType::Health: return giveHealth(player, amount);
    case PickupType::Ammo: return giveAmmo(player, ammoType, amount);
    case PickupType::Armor:
        if (const Ref<HealthSystem> health = player.getInParents<HealthSystem>())
            health->AddArmor(amount);
        break;
    case PickupType::Weapon:
        if (const Ref<WeaponSystem> weapons = player.getInParents<WeaponSystem>())
            weapons->UnlockWeapon(weaponIndex);
        break;
    case PickupType::Key:
        if (const Ref<KeyInventory> keys = player.getInParents<KeyInventory>())
            keys->AddKey(keyType);
        break;
    case PickupType::SecretMarker:
        if (GameManager::Instance)
            GameManager::Instance->OnSecretFound();
        break;
    }
    return true;
}

void PickupSystem::PlaySounds() const
{
    // Armour, keys and secrets share the ammunition clip.
    if (type == PickupType::Weapon)
        player_rules::playClip(&AudioManager::pickupWeapon, soundVolume);
    else if (type == PickupType::Health)
        player_rules::playClip(&AudioManager::pickupHealth, soundVolume);
    else
        player_rules::playClip(&AudioManager::pickupAmmo, soundVolume);
    // `playSound` governs only this generated sound; the clip above is requested regardless.
    if (playSound)
        audio::playAt(ProceduralSfx::Pickup(), position(), soundVolume);
}
