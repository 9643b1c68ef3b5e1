/// A gun at the origin that looks along +z, and dummies to shoot with it.
#pragma once

#include "platform/render/camera.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "support/frames.h"
#include "support/scenery.h"

#include <gtest/gtest.h>

class FiringRange : public testing::Test {
protected:
    static constexpr int dummyHealth = 500;

    /// The first two weapons are the loadout. Each has 30 rounds or more, and no aim assist.
    void arm(std::vector<WeaponData> weapons)
    {
        player = Object::create("Player");
        player->add<HealthSystem>([](HealthSystem& health) { health.isPlayer = true; });
        Object::create("Camera", player)->add<Camera>();
        gun = player->add<WeaponSystem>([&](WeaponSystem& system) {
            system.weapons = std::move(weapons);
            system.aimAssist = false;
        });
        runFrames();
    }

    /// A metre cube.
    static Ref<HealthSystem> dummy(Vec3 center, int health = dummyHealth)
    {
        const Ref<Object> body = addColliderAt<BoxCollider>(center)->object();
        body->setLayer(layers::enemy);
        return body->add<HealthSystem>(
            [&](HealthSystem& it) { it.maxHealth = it.currentHealth = health; });
    }

    static int wounds(Ref<HealthSystem> target)
    {
        return target->maxHealth - target->currentHealth;
    }

    /// Holds the trigger for one frame.
    void tap()
    {
        gun->StartFiring();
        runFrames();
        gun->StopFiring();
    }

    int slugs() const { return gun->GetAmmo(AmmoType::Slug); }
    int magazine() const { return gun->CurrentWeapon()->sarjorda; }

    Ref<Object> player;
    Ref<WeaponSystem> gun;
};
