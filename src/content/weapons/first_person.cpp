#include "content/weapons/first_person.h"

#include "content/weapons/weapon_records.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/renderer.h"
#include "player/weapon_bob.h"
#include "player/weapon_recoil.h"
#include "player/weapon_system.h"

void dressFirstPerson(Ref<Object> camera, WeaponSystem& guns, FinisherSystem& finisher)
{
    armWeaponSystem(guns);
    camera->add<ViewModel>();
    const Ref<Object> holder = Object::create("Weapon Holder", camera);
    holder->add<WeaponBob>();
    holder->add<WeaponRecoil>();
    finisher.weaponHolder = holder;

    guns.muzzlePoint = Object::create("MuzzlePoint", holder);
    guns.muzzlePoint->setLocalPosition({0.16f, -0.12f, 0.6f});
}
