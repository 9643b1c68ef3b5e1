/*
 * Offers a weapon that turns and bobs until the player touches it. The touch hands over the gun
 * once, hides the object and destroys it shortly after. The handover itself is static and needs no
 * pickup in the scene.
 */
#include "player/silah_pickup.h"

#include "feedback/sound/audio_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "player/player_rules.h"
#include "player/weapon_system.h"
#include "shell/altin.h"

void SilahPickup::onCreate()
{
    if (magazaGerektir && !Altin::SilahSatinAlindi(silahAdi)) {
        object()->setActive(false);
        return;
    }
    KonumTazele();
    if (const Ref<Collider> collider = get<Collider>())
        collider->setTrigger(true);
}

void SilahPickup::KonumTazele()
{
    // Call it again after moving the pickup, or `onUpdate` pulls it back to the old height.
    bazPoz = position();
}

void SilahPickup::onUpdate()
{
    if (alindi)
        return;
    object()->rotateWorld(aroundAxis(donusHizi * clocks::delta(), axis::up));
    object()->setPosition(withY(position(), bazPoz.y + std::sin(2 * clocks::now()) * salinim));
}

void SilahPickup::onTriggerEnter(Collider& other)
{
    if (alindi || !player_rules::isPlayer(other))
        return;
    // Comes before `alindi` is set, so a touch that finds no guns leaves the pickup usable.
    const Ref<WeaponSystem> silahlar = Silahlari(other);
    if (!silahlar)
        return;

    // The object lives on for 0.3 s, and the flag stops a second touch from paying out again.
    alindi = true;
    Teslim(*silahlar, silahIndeks);
    for (const Ref<Renderer>& renderer : getAllInChildren<Renderer>())
        renderer->setEnabled(false);
    for (const Ref<Light>& light : getAllInChildren<Light>())
        light->setEnabled(false);
    destroy(object(), 0.3f);
}

Ref<WeaponSystem> SilahPickup::Silahlari(Collider& oyuncu)
{
    const Ref<WeaponSystem> silahlar = oyuncu.getInParents<WeaponSystem>();
    return silahlar ? silahlar : findFirst<WeaponSystem>();
}

void SilahPickup::Teslim(WeaponSystem& silahlar, int indeks)
{
    silahlar.UnlockWeapon(indeks);
    // An index out of range adds no ammunition.
    if (indeks >= 0 && indeks < countOf(silahlar.weapons)) {
        const WeaponData& silah = silahlar.weapons[indeks];
        silahlar.AddAmmo(silah.ammoType, HediyeCephane(silah.sarjorKapasite));
    }
    player_rules::playClip(&AudioManager::pickupWeapon, 1);
}

int SilahPickup::HediyeCephane(int sarjorKapasite)
{
    // A magazine of 6 brings 48 rounds, 1 is raised to 16, and 30 is held at 60.
    return sarjorKapasite <= 0 ? 40 : clamp(8 * sarjorKapasite, 16, 60);
}
