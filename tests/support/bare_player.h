/// A player and enemies with no models, guns or HUD, for tests of the rules.
#pragma once

#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/projectile.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

#include <gtest/gtest.h>

/// The player's body, tagged and on his layer: a capsule 1.8 m tall with its feet at the origin.
inline Ref<Object> addPlayerBody()
{
    const Ref<Object> player = Object::create("Player");
    player->tag = "Player";
    player->setLayer(layers::player);
    player->add<CharacterController>([](CharacterController& capsule) {
        capsule.setHeight(1.8f);
        capsule.setRadius(0.4f);
        capsule.setCenter({0, 0.9f, 0});
    });
    return player;
}

/// He stands at the origin of a wide floor and looks along +z.
class BarePlayer : public testing::Test {
protected:
    static constexpr float eyeHeight = 1.6f;

    void SetUp() override
    {
        floor = addFloor()->object();
        player = addPlayerBody();
        eye = Object::create("Camera", player);
        eye->tag = Camera::mainTag;
        eye->setLocalPosition({0, eyeHeight, 0});
        camera = eye->add<Camera>();
        shake = eye->add<CameraShake>();
        health = player->add<HealthSystem>([](HealthSystem& it) { it.isPlayer = true; });
        addControls();
        runSeconds(0.2f);
    }

    virtual void addControls()
    {
        body = player->add<PlayerController>();
        look = player->add<MobileLookController>();
    }

    /// A target that is 2 m tall and does nothing.
    static Ref<HealthSystem> addDummy(Vec3 feet, int hitPoints = 1000)
    {
        const Ref<Object> dummy = Object::create("Dummy");
        dummy->setLayer(layers::enemy);
        dummy->setPosition(feet);
        dummy->add<CapsuleCollider>()->setCenter(axis::up);
        return dummy->add<HealthSystem>(
            [=](HealthSystem& it) { it.maxHealth = it.currentHealth = hitPoints; });
    }

    /// Not yet armed.
    static Ref<Projectile> addShot(Vec3 position)
    {
        const Ref<Object> shot = Object::create("Shot");
        shot->setPosition(position);
        return shot->add<Projectile>();
    }

    static int lost(Ref<HealthSystem> target) { return target->maxHealth - target->currentHealth; }

    Ref<Object> floor;
    Ref<Object> player;
    Ref<Object> eye;
    Ref<Camera> camera;
    Ref<CameraShake> shake;
    Ref<HealthSystem> health;
    Ref<PlayerController> body;
    Ref<MobileLookController> look;
};
