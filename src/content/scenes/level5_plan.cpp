// Hell, from south to north: the great door of its mouth, with the exit behind it; the landing
// before it, between two lakes of lava; the field of the first post to the west; the lava lake
// to the east with the second post on its island; the third post's ridge to the west and the
// fourth's terrace to the east; the wall with the chain gate across the way; the passage to the
// throne room's door; the throne room with its arena, its statues and the king's dais; and over
// it all the vortex of souls and the demons that circle the sky.

#include "content/levels/hell.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level5.h"
#include "platform/render/light.h"

using namespace level;
using namespace cehennem;

namespace {

using Noise = AmbiyansKaynagi::Tip;

/// The way north is kept clear of everything along its middle, from the mouth to the throne room:
/// it is the way back in the collapse, and the sky above it is open.
constexpr float wayHalfWidth = 5;

void ground(LevelKit& kit)
{
    kit.floor({-50, -16}, {50, 141}, 0, Surface::HellFloor);
    // The way itself, in darker dressed stone with an ember seam either side.
    kit.floor({-wayHalfWidth, -4}, {wayHalfWidth, 141}, 0.03f, Surface::Basalt);
    kit.inlay({-wayHalfWidth, -4}, {wayHalfWidth, 141}, 0.03f, Surface::Obsidian, 0.6f);
}

/// The mouth: the great door in its wall, and behind it the alcove where the exit waits.
void mouth(LevelKit& kit)
{
    for (const float side : {-1.0f, 1.0f}) {
        obsidianWall(kit, {side * 5.5f, 0, mouthDoor.z}, {side * 48, 0, mouthDoor.z}, 9);
        kit.wall({side * 6, 0, -16}, {side * 6, 0, mouthDoor.z - 1.2f}, 9, Surface::Obsidian);
    }
    kit.wall({-6, 0, -15.5f}, {6, 0, -15.5f}, 9, Surface::Obsidian);
    kit.floor({-6, -16}, {6, mouthDoor.z}, 0.03f, Surface::Basalt);
    for (const float side : {-1.0f, 1.0f}) {
        kit.lamp({side * 4.2f, 0, -10}, {0.4f, 1, 0.5f});
        kit.pillar({side * 7.5f, 0, -1.5f}, 7, Surface::Obsidian, 1.4f);
    }
}

/// Two lakes of lava either side of the landing, with spires standing in them.
void landing(LevelKit& kit)
{
    lavaPool(kit, {-34, 8}, {-12, 24}, 0.06f, {-8, 0.1f, 16});
    lavaPool(kit, {12, 12}, {32, 28}, 0.06f, {8, 0.1f, 20});
    obsidianSpire(kit, {-24, 0.06f, 15}, 9, 20, 1);
    obsidianSpire(kit, {22, 0.06f, 21}, 11, -30, 2);
    obsidianRock(kit, {-9, 0, 30}, {3, 1.4f, 2.5f}, 3);
    obsidianRock(kit, {8.5f, 0, 34}, {2.6f, 1.2f, 2.4f}, 4);
    obsidianRock(kit, {-7.5f, 0, 8}, {2, 1, 2}, 5);
    embers(kit, {-20, 1, 16});
    embers(kit, {20, 1, 20});
}

/// The first post's field to the west: broken rocks to hide behind, a brazier at each corner.
void westField(LevelKit& kit)
{
    for (const Vec3 at : {Vec3{-20, 0, 36}, Vec3{-34, 0, 46}, Vec3{-18, 0, 50}, Vec3{-36, 0, 32}})
        obsidianRock(kit, at, {2.4f, 1.3f, 2.2f}, int(at.z));
    obsidianSpire(kit, {-42, 0, 40}, 12, 15, 6);
    obsidianSpire(kit, {-40, 0, 54}, 8, -10, 7);
    kit.lamp({-14, 0, 38});
    kit.lamp({-14, 0, 48});
    kit.noise(Noise::ZincirSalinimi, {-28, 3, 42}, 0.25f, 12);
}

/// The lava lake to the east and the island of the second post in it, reached over a causeway of
/// rock from the north; and the islet of the secret in its pool to the south.
void eastLake(LevelKit& kit)
{
    const Vec3 safe{16, 0.1f, 68};
    lavaPool(kit, {20, 56}, {23, 80}, 0.06f, safe);
    lavaPool(kit, {23, 56}, {42, 60}, 0.06f, safe);
    lavaPool(kit, {38, 60}, {42, 76}, 0.06f, safe);
    // The causeway is wide enough that a step aside in a fight on it is no step into the lava.
    lavaPool(kit, {23, 76}, {27, 80}, 0.06f, {30, 0.1f, 82});
    lavaPool(kit, {33, 76}, {42, 80}, 0.06f, {30, 0.1f, 82});
    kit.floor({27, 76}, {33, 80}, 0.08f, Surface::Basalt);
    obsidianRock(kit, {35, 0, 64}, {2.2f, 1.2f, 2}, 11);
    lavaPool(kit, {33.5f, 34}, {46, 46}, 0.06f, {30, 0.1f, 40});
    kit.block({40, 0, 40}, {4, 0.36f, 4}, Surface::Obsidian);
    obsidianSpire(kit, {43, 0.36f, 43}, 6, 10, 12);
    obsidianSpire(kit, {40, 0.06f, 58}, 10, 40, 8);
    embers(kit, {30, 1, 60});
}

void westRidge(LevelKit& kit)
{
    lavaPool(kit, {-44, 104}, {-36, 122}, 0.06f, {-30, 0.1f, 110});
    kit.block({-40, 0, 90}, {14, 1.2f, 10}, Surface::Obsidian);
    kit.stairs({-29, 0, 90}, {-33, 1.2f, 90}, 3, Surface::Basalt);
    for (const Vec3 at : {Vec3{-18, 0, 92}, Vec3{-22, 0, 104}, Vec3{-14, 0, 86}})
        obsidianRock(kit, at, {2.2f, 1.2f, 2}, int(at.z) + 1);
    obsidianSpire(kit, {-44, 0, 96}, 13, 25, 9);
    kit.lamp({-24, 0, 84});
    embers(kit, {-30, 1, 100});
}

void eastTerrace(LevelKit& kit)
{
    for (const Vec3 at : {Vec3{16, 0, 100}, Vec3{20, 0, 116}, Vec3{36, 0, 104}})
        obsidianRock(kit, at, {2.4f, 1.3f, 2.2f}, int(at.z) + 2);
    obsidianSpire(kit, {42, 0, 112}, 12, -20, 10);
    obsidianSpire(kit, {38, 0, 92}, 7, 10, 11);
    lavaPool(kit, {36, 116}, {46, 126}, 0.06f, {30, 0.1f, 116});
    kit.lamp({14, 0, 108});
    embers(kit, {28, 1, 110});
}

/// The wall across the level with the chain gate in it, and the passage beyond to the throne
/// room's door.
void gateWall(LevelKit& kit)
{
    for (const float side : {-1.0f, 1.0f}) {
        obsidianWall(kit, {side * 4.6f, 0, gateBase.z}, {side * 48, 0, gateBase.z}, 9);
        obsidianWall(kit, {side * 6.5f, 0, gateBase.z + 0.6f}, {side * 6.5f, 0, throneRoomZ}, 8);
        kit.pillar({side * 5.5f, 0, throneRoomZ - 1.5f}, 7.5f, Surface::Obsidian, 1.2f);
    }
    kit.floor({-6, 128}, {6, 141}, 0.03f, Surface::Basalt);
    kit.lamp({-4.8f, 0, 134});
    kit.lamp({4.8f, 0, 134});
}

/// The throne room: walled, open to the sky, its arena floor before the king's dais.
void throneRoom(LevelKit& kit)
{
    constexpr float halfWidth = 22;
    constexpr float far = 194;
    kit.floor({-halfWidth, throneRoomZ}, {halfWidth, far}, 0.02f, Surface::HellFloor);
    kit.inlay({-15, arenaCentre.z - 15}, {15, arenaCentre.z + 11}, 0.02f, Surface::Ember, 0.4f);
    kit.inlay({-halfWidth, throneRoomZ}, {halfWidth, far}, 0.02f, Surface::Obsidian, 1);
    for (const float side : {-1.0f, 1.0f}) {
        obsidianWall(kit, {side * 6.5f, 0, throneRoomZ}, {side * halfWidth, 0, throneRoomZ}, 10);
        obsidianWall(kit, {side * halfWidth, 0, throneRoomZ}, {side * halfWidth, 0, far}, 10);
        for (const float z : {150.0f, 162.0f, 174.0f, 186.0f})
            kit.pillar({side * (halfWidth - 1.6f), 0, z}, 9, Surface::Obsidian, 1.4f);
        kit.lamp({side * 16, 0, 146});
        kit.lamp({side * 17, 0, 182});
    }
    obsidianWall(kit, {-halfWidth, 0, far}, {halfWidth, 0, far}, 12);
    // A broad stepped footing for the king's throne and its own dais, which stand on it.
    throneDais(kit, {throneAt.x, 0, 180}, {10, 10}, 0.9f);
    // The glow of the vortex behind the throne falls over the room: the king and his statues
    // stand out from the dark walls, and the floor stays the quieter.
    const Ref<Object> glow = Object::create("TahtOdasiIsigi", kit.root());
    glow->setPosition({0, 14, 170});
    addPointLight(glow, {1, 0.36f, 0.2f}, 2.6f, 40);
    kit.keepLit("TahtOdasiIsigi");
    kit.noise(Noise::DerinUgultu, {0, 4, 176}, 0.35f, 30);
    embers(kit, {-12, 1, 160});
    embers(kit, {12, 1, 168});
}

/// Beyond every wall: lava to the horizon, and crags that hide the edge of the world.
void beyond(LevelKit& kit)
{
    kit.underlay(700, Surface::HellFloor);
    kit.boundary({{-50, -18}, {-50, 200}, {50, 200}, {50, -18}}, 16, Surface::Obsidian);
    soulVortex(kit, {0, 0, 199}, 46);
}

void sky()
{
    hellSky();
    // Out of step, each from its own phase.
    flyingDemon("UcanIblis_1");
    flyingDemon("UcanIblis_2");
    flyingDemon("UcanIblis_3");
}

}  // namespace

namespace cehennem {

void buildPlan(LevelKit& kit)
{
    ground(kit);
    mouth(kit);
    landing(kit);
    westField(kit);
    eastLake(kit);
    westRidge(kit);
    eastTerrace(kit);
    gateWall(kit);
    throneRoom(kit);
    beyond(kit);
    sky();
}

}  // namespace cehennem
