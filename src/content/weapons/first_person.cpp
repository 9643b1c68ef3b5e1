#include "content/weapons/first_person.h"

#include "content/kit/kit.h"
#include "content/weapons/gun_models.h"
#include "content/weapons/weapon_records.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "player/weapon_bob.h"
#include "player/weapon_hands.h"
#include "player/weapon_recoil.h"
#include "player/weapon_system.h"

using namespace kit;

namespace {

constexpr Color coat{0.16f, 0.17f, 0.24f};
constexpr Color leather{0.3f, 0.19f, 0.12f};
constexpr Color skin{0.72f, 0.5f, 0.38f};
constexpr Color buckle{0.66f, 0.48f, 0.2f};

constexpr Vec3 pistolPlace{0.16f, -0.19f, 0.4f};
constexpr Vec3 riflePlace{0.17f, -0.21f, 0.34f};

/// A hand bone has its +y along the fingers. This turns it forward, with the thumb on top.
Quat handForward()
{
    return lookRotation(axis::up, axis::forward);
}

Rig armsRig()
{
    Rig rig;
    rig.bone("camera", "", {0, 0, 0})
        .pair("upper_arm.R", "camera", {0.22f, -0.24f, -0.2f})
        .pair("forearm.R", "upper_arm.R", {0.22f, -0.24f, 0.1f})
        .pair("hand.R", "forearm.R", {0.22f, -0.24f, 0.38f}, toEuler(handForward()));
    return rig;
}

/// A fingerless glove, closed round a grip that stands 0.085 ahead of the wrist.
Solid fist()
{
    const Solid finger = loft({{{0.004f, 0, 0.085f}, 0.011f},
                               {{-0.004f, 0, 0.116f}, 0.011f},
                               {{-0.036f, 0, 0.118f}, 0.01f},
                               {{-0.048f, 0, 0.092f}, 0.008f}});
    const Solid thumb = loft({{{-0.012f, 0.022f, 0.025f}, 0.016f},
                              {{-0.042f, 0.036f, 0.058f}, 0.012f},
                              {{-0.048f, 0.038f, 0.098f}, 0.009f}});
    return box({0.032f, 0.082f, 0.095f}, 0.012f).at(0, 0, 0.047f).painted(leather) +
           (finger.at(0, -0.031f, 0).repeated(4, {0, 0.021f, 0}) + thumb).painted(skin) +
           box({0.008f, 0.014f, 0.016f})
               .at(0.017f, -0.03f, 0.082f)
               .repeated(4, {0, 0.02f, 0})
               .painted(buckle);
}

Solid arms(const Rig& rig)
{
    const Vec3 wrist = rig["hand.R"];
    const Solid upper =
        loft({{rig["upper_arm.R"], 0.055f}, {rig["forearm.R"], 0.05f}}, 8).painted(coat);
    const Solid sleeve =
        loft({{rig["forearm.R"], 0.05f}, {wrist + axis::back * 0.07f, 0.04f}}, 8).painted(coat);
    const Solid cuff =
        barrel({{0.044f, -0.075f}, {0.04f, -0.05f}, {0.031f, -0.05f}, {0.028f, 0.01f}})
            .at(wrist)
            .painted(leather);
    return (upper.on("upper_arm.R") + (sleeve + cuff).on("forearm.R") +
            fist().at(wrist).on("hand.R"))
        .mirrored();
}

Ref<Object> addArms(std::string name, Ref<Object> camera, Shared<Material> material)
{
    static const Rig rig = armsRig();
    static const Shared<Mesh> mesh = rig.skin(arms(rig).weathered(), "arms");
    return rig.figure(std::move(name), camera, mesh, std::move(material));
}

/// The haft runs along +z from the hand, and the edge faces −x.
Solid axe()
{
    constexpr Color iron{0.3f, 0.31f, 0.35f};
    const Paint hotEdge{{1, 0.42f, 0.1f}, 2};
    const Solid beard = box({0.08f, 0.02f, 0.13f}).at(-0.075f, 0, 0.45f) +
                        box({0.07f, 0.014f, 0.21f}).at(-0.145f, 0, 0.44f);
    return barrel({{0.024f, -0.14f}, {0.017f, -0.1f}, {0.02f, 0.54f}}).painted(leather) +
           (box({0.1f, 0.05f, 0.09f}).at(0.01f, 0, 0.45f) + beard).painted(iron) +
           box({0.024f, 0.008f, 0.25f}).at(-0.19f, 0, 0.44f).painted(hotEdge);
}

void addViewModel(WeaponData& gun, const GunModel& model, Ref<Object> holder,
                  const Shared<Material>& material)
{
    gun.viewModel = Object::create(gun.weaponName, holder);
    gun.viewModel->setLocalPose(model.foreGrip ? riflePlace : pistolPlace, euler(0, -3, 0));
    gun.viewModel->setActive(false);
    createModel(model.body.weathered().mesh(gun.weaponName), "Body", gun.viewModel, material);
    for (const GunModel::Part& part : model.parts) {
        const Shared<Mesh> mesh = part.solid.weathered().at(-part.pivot).mesh(part.name);
        createModel(mesh, part.name, gun.viewModel, material)->setLocalPosition(part.pivot);
    }
    gun.muzzleAnchor = Object::create(gun.AlevliMi() ? "AlevNamlu" : "Muzzle", gun.viewModel);
    gun.muzzleAnchor->setLocalPosition(model.muzzle);
}

WeaponHands::Profile gripsOf(const GunModel& model)
{
    return {
        .right = {0, 0, -0.005f},
        .support = model.foreGrip.value_or(Vec3(-0.012f, -0.03f, 0.005f)),
        .socket = {0, -0.07f, model.foreGrip ? 0.11f : 0},
        .action = {-0.01f, 0.08f, 0.05f},
        .calibratedGrip = true,
        .rightGrip = handForward(),
        .supportGrip = (model.foreGrip ? euler(-10, 35, 65) : euler(0, 20, 0)) * handForward(),
        .style = model.foreGrip ? 0 : 1,
    };
}

Ref<WeaponHands> addWeaponHands(Ref<Object> camera, WeaponSystem& guns,
                                const Shared<Material>& material)
{
    const Ref<Object> root = addArms("WeaponHands", camera, material);
    const Ref<WeaponHands> hands = root->add<WeaponHands>();
    hands->weapons = guns;
    hands->viewCamera = camera;
    hands->mesh = root->getInChildren<SkinnedRenderer>();
    hands->upperL = root->findInTree("upper_arm.L");
    hands->foreL = root->findInTree("forearm.L");
    hands->handL = root->findInTree("hand.L");
    hands->upperR = root->findInTree("upper_arm.R");
    hands->foreR = root->findInTree("forearm.R");
    hands->handR = root->findInTree("hand.R");
    return hands;
}

}  // namespace

void dressFirstPerson(Ref<Object> camera, WeaponSystem& guns, FinisherSystem& finisher)
{
    const Shared<Material> material = Material::lit();
    armWeaponSystem(guns);
    camera->add<ViewModel>();
    const Ref<Object> holder = Object::create("Weapon Holder", camera);
    holder->add<WeaponBob>();
    holder->add<WeaponRecoil>();

    guns.hands = addWeaponHands(camera, guns, material);
    for (WeaponData& gun : guns.weapons) {
        const GunModel model = gunModel(gun.weaponName);
        addViewModel(gun, model, holder, material);
        guns.hands->profiles.push_back(gripsOf(model));
    }

    finisher.weaponHolder = holder;
    finisher.finisherArms = addArms("FinisherArms", camera, material);
    // The finisher reads the model's up from its skin's forward.
    finisher.finisherArms->findChild("Skin")->setLocalRotation(euler(-90, 0, 0));
    finisher.finisherArms->setActive(false);

    finisher.axeRig = Object::create("Axe", camera);
    const Ref<MeshRenderer> blade = finisher.axeRig->add<MeshRenderer>();
    blade->mesh = axe().weathered().mesh("axe");
    blade->setMaterial(material);
    finisher.axeRig->setActive(false);
}
