/*
 * Walls in a square, sets the player near its middle and gathers the keepers under one object that
 * a trigger zone refers to. The group is built before the zone because `BolgeTetik` is given it as
 * the thing to open, so a keeper added outside the group would not wait with the others.
 */
#include "content/scenes/keeper_trial.h"

#include "campaign/chapter6/bolge_tetik.h"
#include "content/creatures/keeper.h"
#include "content/levels/city.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/collider.h"
#include "player/zincir_kanca.h"

using namespace level;

namespace {

constexpr float half = 22;  ///< Half the square's side.

void addSquare(LevelKit& kit)
{
    kit.floor({-half, -half}, {half, half}, 0, Surface::Asphalt);
    kit.inlay({-half, -half}, {half, half}, 0, Surface::Concrete, 1.5f);
    kit.wall({-half, 0, -half}, {half, 0, -half}, 4, Surface::Concrete);
    kit.wall({-half, 0, half}, {half, 0, half}, 4, Surface::Concrete);
    kit.wall({-half, 0, -half}, {-half, 0, half}, 4, Surface::Concrete);
    kit.wall({half, 0, -half}, {half, 0, half}, 4, Surface::Concrete);
    // Cover to step behind, and lamps of the court's cyan.
    kit.block({-6, 0, 7}, {2.4f, 1.1f, 1}, Surface::Concrete);
    kit.block({6, 0, 9}, {1, 1.1f, 2.4f}, Surface::Concrete);
    for (const float side : {-1.0f, 1.0f}) {
        kit.lamp({side * 12, 0, -4}, {0.4f, 0.9f, 1});
        kit.lamp({side * 12, 0, 12}, {0.4f, 0.9f, 1});
    }
}

/// The keepers wait in one group behind a zone that covers where the player starts.
void addKeepers()
{
    const Ref<Object> group = Object::create("Bekciler");
    addKeeper(BekciTuru::Hafif, {-3, 0, 11}, 180, group);
    addKeeper(BekciTuru::Hafif, {3, 0, 11}, 180, group);
    addKeeper(BekciTuru::GeriSarici, {0, 0, 14}, 180, group);
    addKeeper(BekciTuru::Agir, {0, 0, 17}, 180, group);
    // This must follow the `addKeeper` calls, as it reaches only the keepers already in the group.
    for (const Ref<EnemyAI>& keeper : group->getAllInChildren<EnemyAI>())
        keeper->sightRange = creatures::heldKeeperSight;

    const Ref<Object> zone = Object::create("Bolge_Alan");
    zone->setPosition({0, 1.5f, 0});
    // Centred 1.5 m up, the box runs from the ground to 3 m, and from -3 to 3 along z: the start
    // at -2 lies inside, and the nearest keepers, at 11, stand 8 m beyond its edge.
    zone->add<BoxCollider>()->setSize({8, 3, 6});
    zone->add<BolgeTetik>([&](BolgeTetik& it) {
        it.acilacak = {group};
        it.mesaj = "ANA CADDE";
    });
}

}  // namespace

void buildKeeperTrial()
{
    LevelKit kit("BekciAlani", yardDusk);
    addSquare(kit);
    // The map's square is the walled one: from -22, with a side of 44.
    const Ref<Object> player =
        addPlayable({.start = {0, 0.05f, -2},
                     .music = "Muzik/Level1",
                     .hud = {.mapMin = {-half, -half}, .mapSize = 2 * half}});
    // The city's ability, for trying it on the keepers once it is unlocked.
    player->getOrAdd<ZincirKanca>();
    addKeepers();
    kit.finish();
}
