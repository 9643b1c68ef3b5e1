/// A small room with an armed player and the whole HUD, in the running game.
#pragma once

#include "content/scenes/hud_template.h"
#include "content/weapons/weapon_records.h"
#include "hud/minimap_controller.h"
#include "hud/ui_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/shapes.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "support/driven_game.h"
#include "support/matchers.h"
#include "support/scenery.h"
#include "support/test_scene.h"
#include "support/touches.h"

// Registers a scene built by this fixture and loads it in the running game, so that a test begins
// with player, camera, weapons and HUD in place. SetUp hands build to addTestScene, and the load
// command brings it to run, filling the protected references that tests and part then read. Those
// references are therefore of use only after SetUp.
class HudRoom : public DrivenGame {
protected:
    void SetUp() override
    {
        driver();
        // The stored builder outlives the fixture and holds its address, so each SetUp must
        // register again, before the load, to swap in the present one.
        addTestScene("HudRoom", [this] { build(); });
        run("load HudRoom\nwait 0.2");
    }

    template <class T = UiRect>
    Ref<T> part(std::string_view name) const
    {
        return hud.canvas->findInTree(name)->get<T>();
    }

    Ref<Object> player;
    Ref<HealthSystem> health;
    Ref<WeaponSystem> guns;
    Hud hud;

private:
    void build()
    {
        addFloor();
        // A red carpet on the north-east quarter of the map.
        createShape(Shape::Cube, "Carpet", {}, Material::lit(colors::red))
            ->setLocalPose({12.5f, 0, 12.5f}, {}, {25, 0.1f, 25});

        player = Object::create("Player");
        player->tag = "Player";
        player->setLayer(layers::player);
        player->add<CharacterController>()->setCenter(axis::up);
        const Ref<Object> eye = Object::create("Camera", player);
        eye->tag = Camera::mainTag;
        eye->setLocalPosition({0, 1.6f, 0});
        eye->add<Camera>();
        player->add<PlayerController>();
        health = player->add<HealthSystem>();
        health->isPlayer = true;
        guns = player->add<WeaponSystem>(armWeaponSystem);
        // Comes last, so that the HUD is given a player that already has its components.
        hud = addHud(player);
    }
};
