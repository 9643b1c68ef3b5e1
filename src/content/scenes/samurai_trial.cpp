/*
 * Lays out a yard for trying the samurai: atmosphere, a floor fenced on four sides, a wall to
 * dodge against, lanterns, the player at the centre and four enemies ahead of him. Fence, floor
 * and HUD map are derived from half, while the wall, lamps and enemies stand at fixed places and
 * do not move with it.
 */
#include "content/scenes/samurai_trial.h"

#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "enemies/ayak_yere_bas.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

constexpr float half = 16;  ///< Half the yard's side.

void addBlock(std::string name, Vec3 centre, Vec3 size, const char* material)
{
    const Ref<Object> block =
        createShape(Shape::Cube, std::move(name), {}, resources::load<Material>(material));
    block->setLocalPose(centre, {}, size);
    block->isStatic = true;
    block->add<BoxCollider>();
}

void addYard()
{
    addBlock("Zemin", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, "Seviye/Kul");
    // Each pass adds one fence along z and one along x. Inner faces fall at 16, the floor's edge,
    // and the length of 34 covers the corners.
    for (const float side : {-half - 0.5f, half + 0.5f}) {
        addBlock("Cit", {side, 1.5f, 0}, {1, 3, 2 * half + 2}, "Seviye/Tahta");
        addBlock("Cit", {0, 1.5f, side}, {2 * half + 2, 3, 1}, "Seviye/Tahta");
    }
    // A wall close on the samurai's left, so that a sidestep that way is cut short.
    addBlock("Duvar", {-4.6f, 1.5f, 9}, {0.5f, 3, 6}, "Seviye/Tahta");
    for (const Vec3 lamp :
         {Vec3(-6, 2.4f, 4), Vec3(6, 2.4f, 4), Vec3(-6, 2.4f, 14), Vec3(6, 2.4f, 14)}) {
        // The lantern is given a light but no mesh or collider here, so it marks a place and does
        // not block the way.
        const Ref<Object> lantern = Object::create("Fener");
        lantern->setPosition(lamp);
        addPointLight(lantern, {1, 0.6f, 0.3f}, 2, 10);
    }
}

}  // namespace

void buildSamuraiTrial()
{
    level::applyAtmosphere({.sky = "Gok/Kizil",
                            .fog = {0.08f, 0.07f, 0.1f},
                            .fogDensity = 0.02f,
                            .ambientSky = {0.3f, 0.3f, 0.4f},
                            .ambientEquator = {0.2f, 0.18f, 0.22f},
                            .ambientGround = {0.08f, 0.07f, 0.08f},
                            .sun = {0.7f, 0.75f, 1},
                            .sunIntensity = 0.5f,
                            .sunAngles = {40, -30, 0}});
    addYard();
    addPlayable({.start = {0, 0.05f, 0},
                 .music = "Muzik/Level1",
                 .hud = {.mapMin = {-half, -half}, .mapSize = 2 * half}});
    // Feet positions, at the floor's top of 0. The nearer pair is about 9.3 from the player's
    // start, and the half turn given to each clone makes it look back down z towards him.
    const std::pair<const char*, Vec3> samurai[] = {{"Creatures/Samuray", {-2.5f, 0, 9}},
                                                    {"Creatures/LanetliSamuray", {2.5f, 0, 9}},
                                                    {"Creatures/Samuray", {-1, 0, 12}},
                                                    {"Creatures/LanetliSamuray", {1.5f, 0, 12.5f}}};
    for (const auto& [kind, feet] : samurai)
        clone(resources::loadTemplate(kind), feet, euler(0, 180, 0))->add<AyakYereBas>();
    Object::create("Navigasyon")->add<NavSurface>();
}
