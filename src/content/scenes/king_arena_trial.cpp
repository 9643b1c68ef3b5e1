/*
 * Builds an arena, the yard that leads to it and the ground under both from plain shapes, with no
 * `LevelKit`. The arena's walls, supplies and lamps are measured from `arenaCentre` and the sizes
 * in `skeletonKing`, so they follow the king's own numbers; the ground, the yard's back wall, the
 * keys and the player's start are fixed places along z. The king and then the navigation surface
 * are added last, once the ground and walls stand.
 */
#include "content/scenes/king_arena_trial.h"

#include "content/bosses/skeleton_king.h"
#include "content/kit/kit.h"
#include "content/levels/level_kit.h"
#include "content/levels/skull_door.h"
#include "content/scenes/playable.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

constexpr Vec3 arenaCentre{0, 0, 34};
constexpr float wallHeight = 6;
constexpr float wallThickness = 1.2f;

// Makes a box whose middle lies on the line from `from` to `to`, with its foot at their height. It
// can only run along x or z: a slanting line becomes a straight box along its longer axis. From
// -4, 0, 5 to 4, 0, 5 it gives 8 by 6 by 1.2, centred at 0, 3, 5.
void wall(Vec3 from, Vec3 to, const Shared<Material>& stone)
{
    const Vec3 middle = lerp(from, to, 0.5f);
    const Vec3 run = to - from;
    const bool alongX = std::abs(run.x) > std::abs(run.z);
    const Vec3 size{alongX ? std::abs(run.x) : wallThickness, wallHeight,
                    alongX ? wallThickness : std::abs(run.z)};
    const Ref<Object> block = createShape(Shape::Cube, "ArenaDuvari", {}, stone);
    block->setPose(middle + axis::up * (wallHeight / 2), Quat());
    block->setLocalScale(size);
    block->isStatic = true;
    block->add<BoxCollider>();
}

/// The arena's four walls, with the doorway in the middle of the near side and the exit in the
/// right side.
void addWalls()
{
    using namespace skeletonKing;
    const Shared<Material> stone = resources::load<Material>("Seviye/Bazalt");
    // The line of each wall lies half a thickness outside the arena, so the inner faces stand
    // exactly `arenaYarisi` from the centre.
    const float h = arenaYarisi + wallThickness / 2;
    const Vec3 c = arenaCentre;
    const float door = kapiGenisligi / 2;
    wall(c + Vec3(-h, 0, -h), c + Vec3(-door, 0, -h), stone);
    wall(c + Vec3(door, 0, -h), c + Vec3(h, 0, -h), stone);
    wall(c + Vec3(-h, 0, h), c + Vec3(h, 0, h), stone);
    wall(c + Vec3(-h, 0, -h), c + Vec3(-h, 0, h), stone);
    // `cikisDerinligi` is counted along z from the arena's centre, and the gap reaches half the
    // exit's width to either side of it.
    const float exitLow = cikisDerinligi - cikisGenisligi / 2;
    const float exitHigh = cikisDerinligi + cikisGenisligi / 2;
    wall(c + Vec3(h, 0, -h), c + Vec3(h, 0, exitLow), stone);
    wall(c + Vec3(h, 0, exitHigh), c + Vec3(h, 0, h), stone);
}

/// The forecourt before the arena: a walled yard whose far side is the skull door.
void addForecourt()
{
    const Shared<Material> stone = resources::load<Material>("Seviye/Bazalt");
    // The door's line stands 6 m before the arena's near edge; the two walls of the loop below
    // close the sides of that stretch.
    const float doorZ = arenaCentre.z - skeletonKing::arenaYarisi - 6;
    const float side = skullDoor::genislik / 2 + 2.4f;
    wall({-side - 4, 0, doorZ}, {-side, 0, doorZ}, stone);
    wall({side, 0, doorZ}, {side + 4, 0, doorZ}, stone);
    for (const float x : {-side - 4, side + 4})
        wall({x, 0, doorZ}, {x, 0, arenaCentre.z - skeletonKing::arenaYarisi}, stone);
    wall({-side - 4, 0, -8}, {-side - 4, 0, doorZ}, stone);
    wall({side + 4, 0, -8}, {side + 4, 0, doorZ}, stone);
    wall({-side - 4, 0, -8}, {side + 4, 0, -8}, stone);
    addSkullDoor({0, 0, doorZ}, 0);
}

void addGround()
{
    const Ref<Object> ground =
        createShape(Shape::Plane, "Zemin", {}, resources::load<Material>("Seviye/KanTasi"));
    ground->setPosition({0, 0, 20});
    ground->setLocalScale({10, 1, 10});
    ground->isStatic = true;
    const Ref<BoxCollider> floor = ground->add<BoxCollider>();
    // The object's scale of 10 applies to the collider too, giving a slab 100 m square; its centre
    // at -0.5 and height of 1 put its top at 0, where the walls stand.
    floor->setSize({10, 1, 10});
    floor->setCenter({0, -0.5f, 0});
}

void addKeys()
{
    // Along the way to the door, so that walking ahead takes them one after another.
    float z = -1;
    // The keys lie at z -1, 2 and 5, the first 3 m ahead of the start at -4.
    for (const char* path : {"Pickups/VerdantCore", "Pickups/AmberSigil", "Pickups/CobaltSeal"}) {
        clone(resources::loadTemplate(path), {0, 0.6f, z}, Quat());
        z += 3;
    }
}

/// What the fourth chapter's player has found by the time he reaches the king: supplies in the
/// arena's corners, and lamps along its walls.
void addSupplies()
{
    const Vec3 c = arenaCentre;
    const float corner = skeletonKing::arenaYarisi - 2;
    const std::pair<const char*, Vec3> supplies[] = {
        {"Pickups/Health", {-corner, 0, -corner}}, {"Pickups/Health", {corner, 0, corner}},
        {"Pickups/Health", {-corner, 0, corner}},  {"Pickups/Armor", {corner, 0, -corner}},
        {"Pickups/Slug", {-corner, 0, 0}},         {"Pickups/Slug", {corner, 0, 0}},
        {"Pickups/Cell", {-corner, 0, -6}},        {"Pickups/Cell", {corner, 0, -6}},
        {"Pickups/Bore", {-corner, 0, 8}},         {"Pickups/Bore", {corner, 0, 12}}};
    for (const auto& [path, at] : supplies)
        clone(resources::loadTemplate(path), c + at + axis::up * 0.6f, Quat());
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-9.f, 0.f, 9.f}) {
            const Ref<Object> lamp = Object::create("DuvarLambasi");
            lamp->setPosition(c + Vec3(x * (skeletonKing::arenaYarisi - 0.8f), 3.6f, z));
            addPointLight(lamp, {0.55f, 1, 0.7f}, 1.8f, 11);
        }
    }
}

}  // namespace

void buildKingArenaTrial()
{
    level::applyAtmosphere({.sky = "Gok/GeceSehir",
                            .fog = {0.05f, 0.12f, 0.08f},
                            .fogDensity = 0.018f,
                            .ambientSky = {0.34f, 0.5f, 0.4f},
                            .ambientEquator = {0.22f, 0.32f, 0.26f},
                            .ambientGround = {0.06f, 0.08f, 0.07f},
                            .sun = {0.5f, 0.85f, 0.65f},
                            .sunIntensity = 0.6f,
                            .sunAngles = {42, 30, 0}});
    addGround();
    addWalls();
    addForecourt();
    addKeys();
    addSupplies();
    // The map covers x from -30 to 30 and z from -10 to 50, starting 2 m behind the yard's back
    // wall.
    addPlayable({.start = {0, 0.05f, -4},
                 .music = "Muzik/Level1",
                 .loadout = {0, 1, 2, 3},
                 .hud = {.mapMin = {-30, -10}, .mapSize = 60}});
    addSkeletonKing(arenaCentre, 0);
    Object::create("Navigasyon")->add<NavSurface>();
}
