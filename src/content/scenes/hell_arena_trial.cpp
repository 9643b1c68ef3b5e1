/*
 * Builds the hell king's throne room as a scene of its own, in the coordinates given by the
 * constants below. Walls, ground, supplies and lamps come first, then the player, and last the
 * boss, who is handed the arena's centre, the four statues and the entry's place and width. The
 * same entry constants shape the gap in the wall, so the gap and the barrier agree; change them in
 * one place only.
 */
#include "content/scenes/hell_arena_trial.h"

#include "content/bosses/hell_king.h"
#include "content/kit/kit.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

// The statues turn towards this point and the boss receives it as an object, but it is not the
// room's middle, which lies at z = 156.6.
constexpr Vec3 arenaCentre{0, 0, 162};
constexpr float roomHalf = 17;  ///< Across x.
constexpr float roomNear = 136;
constexpr float roomFar = 177.2f;  ///< Right behind the throne's dais: nobody is caught there.
constexpr float wallHeight = 12;
constexpr float entryZ = 147.5f;  ///< The barrier that shuts behind the player.
constexpr float entryWidth = 10;

// Takes the middle of the wall's base, not of its body: a wall 12 m high given at y = 0 is placed
// at y = 6. The collider is left at its default and takes its size from the scaled cube.
void wall(Vec3 centre, Vec3 size, const Shared<Material>& stone)
{
    const Ref<Object> block = createShape(Shape::Cube, "TahtOdasiDuvari", {}, stone);
    block->setPose(centre + axis::up * (size.y / 2), Quat());
    block->setLocalScale(size);
    block->isStatic = true;
    block->add<BoxCollider>();
}

/// The throne room: a long hall of black basalt, narrowing to the entry behind the player.
void addRoom()
{
    const Shared<Material> stone = resources::load<Material>("Seviye/Bazalt");
    const float length = roomFar - roomNear;
    const float middle = (roomFar + roomNear) / 2;
    // Walls are 1.2 m thick and set out by half of that, so their inner faces lie exactly at x =
    // -17 and 17.
    for (const float side : {-1.f, 1.f})
        wall({side * (roomHalf + 0.6f), 0, middle}, {1.2f, wallHeight, length}, stone);
    // The end walls are 2.4 m longer than the room is wide, which covers the side walls' thickness
    // and closes the corners.
    wall({0, 0, roomFar + 0.6f}, {2 * roomHalf + 2.4f, wallHeight, 1.2f}, stone);
    wall({0, 0, roomNear - 0.6f}, {2 * roomHalf + 2.4f, wallHeight, 1.2f}, stone);
    // Half the width of one shoulder: (17 - 5) / 2 = 6. Each piece is thus 12 m wide and centred
    // at x = 11 on its side, running from 5 to 17 and leaving the 10 m entry open between them.
    const float shoulder = (roomHalf - entryWidth / 2) / 2;
    for (const float side : {-1.f, 1.f})
        wall({side * (entryWidth / 2 + shoulder), 0, entryZ}, {2 * shoulder, wallHeight, 1.2f},
             stone);

    const Ref<Object> ground =
        createShape(Shape::Plane, "Zemin", {}, resources::load<Material>("Seviye/Kul"));
    ground->setPosition({0, 0, middle});
    // A plane is 10 m across, hence the division: scales of 3.4 and 4.12 give 34 by 41.2 m, wall
    // to wall. The collider below is sized before scaling, so it keeps to 10 by 10.
    ground->setLocalScale({2 * roomHalf / 10, 1, length / 10});
    ground->isStatic = true;
    const Ref<BoxCollider> floor = ground->add<BoxCollider>();
    floor->setSize({10, 1, 10});
    floor->setCenter({0, -0.5f, 0});
}

/// A horned demon in stone on a plinth, at `at`, facing the arena's centre; its pivot at its base.
Ref<Object> addStatue(Vec3 at)
{
    constexpr Color stone = Color::hex(0x3a3438);
    constexpr Color dark = Color::hex(0x221e24);
    const Solid plinth = box({1.8f, 1.0f, 1.8f}, 0.06f).at(0, 0.5f, 0).painted(dark);
    const Solid body =
        loft({{{0, 1.0f, 0}, 0.42f}, {{0, 2.0f, 0.05f}, 0.5f}, {{0, 2.8f, 0.1f}, 0.46f}}, 8)
            .painted(stone);
    const Solid headPart =
        ball({0.3f, 0.34f, 0.3f}, 8).at(0, 3.25f, 0.16f).painted(stone) +
        horn({0.2f, 3.45f, 0.1f}, {0.5f, 3.7f, -0.05f}, {0.45f, 4.1f, -0.25f}, 0.08f)
            .painted(dark)
            .mirrored();
    const Solid wings =
        sheet(
            {{0.3f, 2.7f, -0.25f}, {1.5f, 3.9f, -0.6f}, {1.7f, 2.2f, -0.55f}, {0.4f, 1.7f, -0.3f}})
            .twoSided()
            .painted(dark)
            .mirrored();
    const Solid arms =
        rod({0.5f, 2.7f, 0.1f}, {0.45f, 1.9f, 0.45f}, 0.12f, 6).painted(stone).mirrored();
    const Ref<Object> statue = createModel(
        (plinth + body + headPart + wings + arms).weathered().mesh("CehennemHeykeli", 0.5f),
        "BossHeykeli", {}, Material::lit());
    // The height is dropped so that the statue turns without tilting. A statue standing on the
    // centre itself would have no direction to normalise.
    const Vec3 in = flat(arenaCentre - at);
    statue->setPose(at, lookRotation(normalized(in)));
    const Ref<BoxCollider> hull = statue->add<BoxCollider>();
    // Covers the plinth and the body; the wings reach 1.7 m to either side, beyond its 0.9.
    hull->setSize({1.8f, 4, 1.8f});
    hull->setCenter({0, 2, 0});
    const Ref<Object> glow = Object::create("HeykelIsigi", statue);
    // Local to the statue, so it hangs before the face whichever way the statue is turned.
    glow->setLocalPosition({0, 3.3f, 0.9f});
    addPointLight(glow, {1, 0.4f, 0.15f, 1}, 1.4f, 6);
    return statue;
}

/// Supplies in the room's corners and lava-lit braziers along its walls.
void addSupplies()
{
    const float x = roomHalf - 2;
    const std::pair<const char*, Vec3> supplies[] = {
        {"Pickups/Health", {-x, 0, 152}}, {"Pickups/Health", {x, 0, 172}},
        {"Pickups/Armor", {x, 0, 152}},   {"Pickups/Slug", {-x, 0, 172}},
        {"Pickups/Cell", {-x, 0, 162}},   {"Pickups/Cell", {x, 0, 162}},
        {"Pickups/Bore", {-x, 0, 175}},   {"Pickups/Rift", {x, 0, 175}}};
    // Lifted because the pickups' models are built around their origin and would otherwise sink
    // into the floor.
    for (const auto& [path, at] : supplies)
        clone(resources::loadTemplate(path), at + axis::up * 0.6f, Quat());
    for (const float side : {-1.f, 1.f}) {
        // The first pair, at 142, lights the entry before the barrier at 147.5; the other three
        // light the hall.
        for (const float z : {142.f, 154.f, 166.f, 175.f}) {
            const Ref<Object> lamp = Object::create("DuvarAtesi");
            lamp->setPosition({side * (roomHalf - 0.8f), 4, z});
            addPointLight(lamp, {1, 0.45f, 0.2f, 1}, 2, 13);
        }
    }
}

}  // namespace

void buildHellArenaTrial()
{
    level::applyAtmosphere({.sky = "Gok/Cehennem",
                            .fog = {0.22f, 0.05f, 0.03f},
                            .fogDensity = 0.012f,
                            .ambientSky = {0.5f, 0.26f, 0.22f},
                            .ambientEquator = {0.34f, 0.16f, 0.12f},
                            .ambientGround = {0.12f, 0.06f, 0.05f},
                            .sun = {1, 0.55f, 0.35f},
                            .sunIntensity = 0.8f,
                            .sunAngles = {40, -30, 0}});
    addRoom();
    addSupplies();
    // Starts 7.5 m before the barrier's line, so the player has to cross it to reach the arena.
    addPlayable({.start = {0, 0.05f, 140},
                 .music = "Muzik/Cehennem",
                 .loadout = {0, 1, 2, 3, 4},
                 .hud = {.mapMin = {-20, 130}, .mapSize = 60}});
    const Ref<Object> centre = Object::create("ArenaMerkez");
    centre->setPosition(arenaCentre);
    std::vector<Ref<Object>> statues;
    // Mirrored about the centre, 11 m to each side and 8 m before and behind it.
    for (const Vec3 at : {Vec3(-11, 0, 154), Vec3(11, 0, 154), Vec3(-11, 0, 170), Vec3(11, 0, 170)})
        statues.push_back(addStatue(at));
    // The list is moved into the call and must not be used afterwards.
    addHellKing(centre, std::move(statues), entryZ, entryWidth);
    Object::create("Navigasyon")->add<NavSurface>();
}
