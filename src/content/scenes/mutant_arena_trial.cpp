/*
 * Sets up a one-fight stage: weather, a floor ringed by walls with four columns, the boss, the
 * player and a navigation surface. The floor and walls are sized from yari, which also bounds the
 * HUD's map, and the player's start is reckoned from the boss's place.
 */
#include "content/scenes/mutant_arena_trial.h"

#include "content/bosses/mutant.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

constexpr float yari = 17;  ///< Half the floor's side.
constexpr Vec3 bossYeri{0, 0, 9};

void addBlock(std::string ad, Vec3 merkez, Vec3 boyut, const char* malzeme)
{
    const Ref<Object> blok =
        createShape(Shape::Cube, std::move(ad), {}, resources::load<Material>(malzeme));
    blok->setLocalPose(merkez, {}, boyut);
    blok->isStatic = true;
    blok->add<BoxCollider>();
}

void addRoom()
{
    addBlock("Zemin", {0, -0.5f, 0}, {2 * yari, 1, 2 * yari}, "Seviye/DemirLevha");
    // Wall centres lie half a metre outside the floor's edge, so their inner faces stand exactly
    // on it, and the extra 2 of length closes the corners.
    for (const float yan : {-yari - 0.5f, yari + 0.5f}) {
        addBlock("Duvar", {yan, 3, 0}, {1, 6, 2 * yari + 2}, "Seviye/Bazalt");
        addBlock("Duvar", {0, 3, yan}, {2 * yari + 2, 6, 1}, "Seviye/Bazalt");
    }
    for (const Vec3 kolon :
         {Vec3(-9, 2.5f, -3), Vec3(9, 2.5f, -3), Vec3(-9, 2.5f, 10), Vec3(9, 2.5f, 10)})
        addBlock("Kolon", kolon, {1.2f, 5, 1.2f}, "Seviye/Bazalt");
}

void addWeather()
{
    level::applyAtmosphere({.sky = "Gok/Kizil",
                            .fog = {0.16f, 0.2f, 0.16f},
                            .fogDensity = 0.02f,
                            .ambientSky = {0.42f, 0.48f, 0.42f},
                            .ambientEquator = {0.3f, 0.34f, 0.3f},
                            .ambientGround = {0.14f, 0.15f, 0.13f},
                            .sun = {0.85f, 1, 0.8f},
                            .sunIntensity = 0.9f,
                            .sunAngles = {50, -30, 0}});
}

}  // namespace

void buildMutantArenaTrial()
{
    addWeather();
    addRoom();
    addMutantBoss(bossYeri, 180);
    // The start's z is 5 less the wake distance, so he begins 4 beyond it. The wall's inner face
    // is at -17, so a wake distance near 22 would put him in the wall.
    addPlayable({.start = bossYeri + Vec3(0, 0.05f, -mutantBoss::uyanmaMesafesi - 4),
                 .music = "Muzik/Level1",
                 .hud = {.mapMin = {-yari, -yari}, .mapSize = 2 * yari}});
    Object::create("Navigasyon")->add<NavSurface>();
}
