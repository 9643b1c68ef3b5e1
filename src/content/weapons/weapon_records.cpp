#include "content/weapons/weapon_records.h"

#include "content/sounds/sounds.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"
#include "player/ozel_silahlar.h"
#include "player/weapon_system.h"

namespace {

/// Against one target, reloads included, the single-target guns deal 35 to 55 damage a second. The
/// shotguns beat that up close, and the two heavies in a crowd.
std::vector<WeaponData> ordinaryWeapons()
{
    return {
        // Dead accurate, and quick to raise and reload.
        {.weaponName = "Rust Pistol",
         .damage = 15,
         .fireRate = 3.2f,
         .sarjorKapasite = 12,
         .reloadSuresi = 1.2f},
        // A hose of light shots that hardly kicks.
        {.weaponName = "Coil Spitter",
         .damage = 8,
         .fireRate = 9,
         .ammoType = AmmoType::Cell,
         .range = 40,
         .spread = 1.8f,
         .soundPitch = 1.3f,
         .recoilKick = 0.6f,
         .sarjorKapasite = 36,
         .reloadSuresi = 1.4f,
         .namluRengi = {0.45f, 1, 0.7f}},
        // A pump gun: a steady beat and a tight pattern.
        {.weaponName = "Grave Bore",
         .damage = 11,
         .fireRate = 1.25f,
         .ammoType = AmmoType::Bore,
         .range = 30,
         .pellets = 7,
         .spread = 4,
         .soundPitch = 0.8f,
         .recoilKick = 2,
         .screenShake = 0.06f,
         .sarjorKapasite = 6,
         .reloadSuresi = 1.9f,
         .namluRengi = {1, 0.62f, 0.22f}},
        // A rifle that fires in threes.
        {.weaponName = "Ash Repeater",
         .damage = 13,
         .fireRate = 2.6f,
         .range = 70,
         .spread = 0.6f,
         .soundPitch = 1.05f,
         .recoilKick = 1.1f,
         .sarjorKapasite = 27,
         .reloadSuresi = 1.7f,
         .burstSayisi = 3,
         .namluRengi = {1, 0.7f, 0.4f}},
        // A rail gun, for enemies that queue up.
        {.weaponName = "Rift Cannon",
         .damage = 85,
         .fireRate = 0.8f,
         .ammoType = AmmoType::Rift,
         .range = 110,
         .soundPitch = 0.7f,
         .recoilKick = 2.4f,
         .screenShake = 0.08f,
         .sarjorKapasite = 4,
         .reloadSuresi = 2,
         .ozelEfekt = OzelEfekt::Delici,
         .namluRengi = {0.72f, 0.42f, 1}},
        // A revolver, which gets the most out of each slug.
        {.weaponName = "Iron Judge",
         .damage = 26,
         .fireRate = 2.8f,
         .range = 75,
         .soundPitch = 0.78f,
         .recoilKick = 1.9f,
         .screenShake = 0.04f,
         .sarjorKapasite = 6,
         .reloadSuresi = 1.5f,
         .namluRengi = {1, 0.88f, 0.55f}},
        // Both barrels in a blink, and then a long moment with nothing.
        {.weaponName = "Twin Fang",
         .damage = 12,
         .fireRate = 3,
         .ammoType = AmmoType::Bore,
         .range = 22,
         .pellets = 8,
         .spread = 6.5f,
         .soundPitch = 0.7f,
         .recoilKick = 2.6f,
         .screenShake = 0.09f,
         .sarjorKapasite = 2,
         .reloadSuresi = 1.7f,
         .namluRengi = {1, 0.5f, 0.18f}},
        // One bomb at a time.
        {.weaponName = "Zivo Tube",
         .damage = 120,
         .fireRate = 1,
         .ammoType = AmmoType::Rift,
         .range = 55,
         .soundPitch = 0.55f,
         .recoilKick = 2.2f,
         .screenShake = 0.1f,
         .sarjorKapasite = 1,
         .reloadSuresi = 1.9f,
         .patlamaYaricap = 4.5f,
         .namluRengi = {1, 0.55f, 0.15f}},
    };
}

WeaponData specialWeapon(const OzelSilahlar::Tanim& row)
{
    return {.weaponName = std::string(row.ad),
            .damage = row.hasar,
            .fireRate = row.atisHizi,
            .ammoType = row.mermi,
            .range = row.menzil,
            .pellets = row.sacma,
            .spread = row.sacilma,
            .soundPitch = row.sesTonu,
            .recoilKick = row.tepme,
            .screenShake = row.ekranSarsinti,
            .sarjorKapasite = row.sarjor,
            .reloadSuresi = row.reload,
            .ozelEfekt = row.efekt,
            .deliciHedef = row.deliciHedef,
            .namluRengi = row.namluRengi};
}

Shared<AudioClip> sound(std::string_view name)
{
    return resources::load<AudioClip>(fmt::format("Ses/{}", name));
}

/// A copy under the name that sends it through the gun's sound channel.
Shared<AudioClip> onGunChannel(const Shared<AudioClip>& clip)
{
    if (!clip)
        return nullptr;
    const std::span<const float> samples = clip->samples();
    return AudioClip::create(clip->name() + "_campaign", {samples.begin(), samples.end()},
                             clip->sampleRate());
}

void addSounds(WeaponData& weapon)
{
    weapon.atesSesi = sound(fmt::format("Silah/{}/ates", weapon.weaponName));
    weapon.reloadSesi = sound(fmt::format("Silah/{}/reload", weapon.weaponName));
    // The channel lets a slow gun ring out over any crowd. A rapid one stays off it, for the
    // changes of pitch without which it would drone.
    if (weapon.fireRate * float(weapon.burstSayisi) < 4.5f)
        weapon.atesSesi = onGunChannel(weapon.atesSesi);
}

}  // namespace

std::vector<WeaponData> weaponRecords()
{
    // Every gun's shot and reload are loaded below, one by one.
    sounds::makeAhead("Ses/Silah");
    std::vector<WeaponData> records = ordinaryWeapons();
    for (const OzelSilahlar::Tanim& row : OzelSilahlar::Liste())
        records.push_back(specialWeapon(row));
    for (WeaponData& record : records)
        addSounds(record);
    return records;
}

void armWeaponSystem(WeaponSystem& gun)
{
    gun.weapons = weaponRecords();
    gun.alevSesi = onGunChannel(sound("thrusterFire_000"));
    gun.alevBaslangicSesi = sound("alevBaslangic");
    gun.alevBitisSesi = sound("alevBitis");
    gun.bosSarjorSesi = sound("bosSarjor");
    gun.silahDegistirSesi = sound("silahDegistir");
}
