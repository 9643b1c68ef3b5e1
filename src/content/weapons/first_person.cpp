#include "content/weapons/first_person.h"

#include "content/weapons/armoury.h"
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapon_records.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "player/weapon_bob.h"
#include "player/weapon_hands.h"
#include "player/weapon_recoil.h"
#include "player/weapon_system.h"

namespace {

using weapons::Gun;

/// Guns and hands are larger than life.
constexpr float viewScale = 1.3f;
/// Where the firing hand is, from the eye.
constexpr Vec3 sidearmGrip{0.2f, -0.235f, 0.47f};
constexpr Vec3 longGunGrip{0.21f, -0.26f, 0.41f};
/// The barrels cross the line of sight here.
constexpr Vec3 aimPoint{0, 0, 5};

Ref<Object> addModel(std::string_view name, Ref<Object> parent)
{
    const Ref<Object> model =
        clone(resources::loadTemplate(fmt::format("Weapons/{}", name)), parent);
    model->name = name;
    return model;
}

Ref<Object> addHiddenModel(std::string_view name, Ref<Object> parent)
{
    const Ref<Object> model = addModel(name, parent);
    model->setActive(false);
    return model;
}

void addViewModel(WeaponData& weapon, const Gun& gun, Ref<Object> holder)
{
    const Vec3 grip = (gun.foreGrip ? longGunGrip : sidearmGrip) + gun.hold;
    const Quat aim = lookRotation(aimPoint - grip - axis::up * gun.muzzle.y * viewScale);
    weapon.viewModel = addHiddenModel(weapon.weaponName, holder);
    weapon.viewModel->setLocalPose(grip + aim * gun.origin * viewScale, aim, Vec3(viewScale));
    weapon.muzzleAnchor = weapon.viewModel->findInTree(gun.muzzleName);
}

WeaponHands::Profile gripProfile(const Gun& gun)
{
    constexpr Vec3 cupped{-0.012f, -0.022f, 0.012f};
    const Quat handshake = lookRotation(axis::up, axis::forward);
    const Quat palmUp = euler(-12, 50, 0) * lookRotation(axis::left, axis::forward);
    return {.right = gun.grip - gun.origin,
            .support = gun.foreGrip.value_or(cupped) - gun.origin,
            .socket = gun.socket - gun.origin,
            .action = gun.action - gun.origin,
            .calibratedGrip = true,
            .rightGrip = euler(0, -8, 0) * handshake,
            .supportGrip = gun.foreGrip ? palmUp : euler(-10, 18, 0) * handshake,
            .style = gun.foreGrip ? 0 : 1};
}

}  // namespace

void dressFirstPerson(Ref<Object> camera, WeaponSystem& guns, FinisherSystem& finisher)
{
    armWeaponSystem(guns);
    camera->add<ViewModel>();
    const Ref<Object> holder = Object::create("Weapon Holder", camera);
    holder->add<WeaponBob>();
    holder->add<WeaponRecoil>();
    guns.muzzlePoint = Object::create("MuzzlePoint", holder);
    guns.muzzlePoint->setLocalPosition({0.18f, -0.14f, 0.8f});
    guns.muzzleFlashTemplate = resources::loadTemplate("Weapons/MuzzleFlash");

    guns.hands = addModel("WeaponHands", camera)->get<WeaponHands>();
    guns.hands->object()->setLocalScale(viewScale);
    guns.hands->weapons = &guns;
    guns.hands->viewCamera = camera;
    for (WeaponData& weapon : guns.weapons) {
        const Gun& gun = weapons::gunNamed(weapon.weaponName);
        addViewModel(weapon, gun, holder);
        guns.hands->profiles.push_back(gripProfile(gun));
    }

    finisher.weaponHolder = holder;
    finisher.finisherArms = finisher.armsHolder = addHiddenModel("FinisherArms", camera);
    finisher.axeRig = addHiddenModel("Axe", camera);
}
