/*
 * Assembles the endless mode for the map that is currently selected. The map's id decides two
 * things here: the music's path and the roster of enemies given to the spawner. Sky, arena and
 * player come first, then the controllers, split between one object for the run and one for the
 * horde.
 */
#include "content/scenes/endless_scene.h"

#include "content/creatures/rosters.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "endless/arenas/sonsuz_harita.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/enemies/sonsuz_boss.h"
#include "endless/enemies/sonsuz_elit.h"
#include "endless/enemies/sonsuz_mesh_veri.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/screens/sonsuz_hud.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

namespace {

/// High enough for the armour ring's last level.
constexpr int mostArmor = 150;

void addHellWeather()
{
    // Applied whichever map is chosen.
    level::applyAtmosphere({.sky = "Gok/Cehennem",
                            .fog = {0.3f, 0.1f, 0.08f},
                            .fogDensity = 0.006f,
                            .ambientSky = {0.42f, 0.3f, 0.32f},
                            .ambientEquator = {0.34f, 0.22f, 0.2f},
                            .ambientGround = {0.2f, 0.1f, 0.08f},
                            .sun = {1, 0.8f, 0.62f},
                            .sunIntensity = 1,
                            .sunAngles = {38, -35, 0}});
}

void addArena()
{
    // The arena receives the ground materials of all three maps, so this code needs no branch on
    // the chosen one.
    const Ref<SonsuzHarita> arena = Object::create("Arena")->add<SonsuzHarita>();
    arena->zeminMat = resources::load<Material>("Zemin/Cehennem");
    arena->zeminMatCol = resources::load<Material>("Zemin/Col");
    arena->zeminMatVolkan = resources::load<Material>("Zemin/Volkan");
}

/// Only the chosen map's creatures are made: choosing another loads the scene again.
std::vector<SonsuzSpawner::Kayit> rosterOf(std::string_view map)
{
    // Matches the id against each roster's haritaId. An id that no roster has falls back to the
    // first roster, so the spawner still gets that roster's enemies.
    const auto found = std::ranges::find(creatures::rosters, map, &creatures::Roster::haritaId);
    const creatures::Roster& roster =
        found != std::end(creatures::rosters) ? *found : creatures::rosters[0];
    // Copied row by row, in the roster's order, with each path already resolved to its template; a
    // spawn needs no lookup by name.
    std::vector<SonsuzSpawner::Kayit> rows;
    for (const creatures::RosterRow& row : roster.rows)
        rows.push_back({resources::loadTemplate(row.path), row.agirlik, row.minDakika});
    return rows;
}

void addControllers(std::string_view map)
{
    const Ref<Object> run = Object::create("SonsuzMod");
    run->add<SonsuzMod>();
    run->add<SonsuzSeviye>();
    run->add<SonsuzKartUI>();
    run->add<SonsuzHUD>();

    const Ref<Object> horde = Object::create("SonsuzSpawner");
    horde->add<SonsuzSpawner>()->dusmanlar = rosterOf(map);
    horde->add<SonsuzElit>();
    horde->add<SonsuzBoss>();
    // Made now, so that the first spawn does not wait for the distant meshes.
    resources::load<SonsuzMeshVeri>(SonsuzMeshVeri::YOL);
}

}  // namespace

void buildEndlessScene()
{
    // An owned string, since the music's path is joined from it and addControllers takes a view of
    // it; it lives until this function ends.
    const std::string map(SonsuzHaritaVeri::Secili().id);
    const std::string music = "Muzik/" + map;

    addHellWeather();
    addArena();
    // The map covers -200 to 200 on both axes, centred on the player's start.
    const Ref<Object> player = addPlayable({
        .start = {0, 0.1f, 0},
        .viewDistance = 600,
        .music = music,
        .ambiyans = Ambiyans::Tur::Cehennem,
        .hud = {.mapMin = {-200, -200},
                .mapSize = 400,
                .mapCameraHeight = 600,
                .mapWindow = 110,
                .revealRadius = 32,
                .endless = true},
    });
    // Raises only the ceiling, not the armour that the player holds. It relies on addPlayable
    // having put a HealthSystem on the player, as the result is not checked.
    player->get<HealthSystem>()->maxArmor = mostArmor;
    addControllers(map);
}
