/*
 * Places the eye boss's arena at the origin with a plain, weather and a player around it, so that
 * the fight can be run without its level. The player's start is derived from the arena's own
 * entrance and follows it if the arena is changed.
 */
#include "content/scenes/eye_arena_trial.h"

#include "content/bosses/eye_boss_arena.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

/// The ground that the corridor to the arena would stand on.
void addPlain()
{
    const Ref<Object> plain =
        createShape(Shape::Plane, "Ova", {}, resources::load<Material>("Zemin/Cehennem"));
    // Two centimetres below y = 0, so that it does not flicker against a floor at that height.
    plain->setPosition({0, -0.02f, -30});
    plain->setLocalScale({6, 1, 6});
    plain->isStatic = true;
    const Ref<BoxCollider> ground = plain->add<BoxCollider>();
    // In the plane's own units: the scale of 6 makes it 60 m square, the plane's full size,
    // reaching from z = -60 to 0. Its top lies on the plane's surface.
    ground->setSize({10, 0.2f, 10});
    ground->setCenter({0, -0.1f, 0});
}

void addWeather()
{
    level::applyAtmosphere({.sky = "Gok/Cehennem",
                            .fog = {0.28f, 0.08f, 0.06f},
                            .fogDensity = 0.012f,
                            .ambientSky = {0.4f, 0.26f, 0.28f},
                            .ambientEquator = {0.3f, 0.18f, 0.16f},
                            .ambientGround = {0.16f, 0.08f, 0.07f},
                            .sun = {1, 0.72f, 0.55f},
                            .sunIntensity = 0.8f,
                            .sunAngles = {40, -30, 0}});
}

}  // namespace

void buildEyeArenaTrial()
{
    addWeather();
    addPlain();
    addEyeBossArena({0, 0, 0});
    addPlayable({.start = eyeArena::entrance + Vec3(0, 0.05f, -4),
                 .music = "Muzik/Level1",
                 .hud = {.mapMin = {-30, -40}, .mapSize = 70}});
    Object::create("Navigasyon")->add<NavSurface>();
}
