// The village, from south to north: the lane from the village's gate where the player starts,
// between two rows of timber houses; the square with its well and its little shrine; the lane's
// northern end, closed by the wall of the temple's precinct; the street that turns west from it
// to the sword school's walled yard, with its hall, its practice posts and a fenced corner of
// stores; the bamboo lane that winds back east from the school's north gate, inside the precinct
// wall, to the shrine of the seal; the torii corridor through the bamboo grove; the temple gate;
// the walled courtyard with the round arena; the temple hall behind it, and over it the red light
// that marks it from everywhere in the village.

#include "content/kit/shapes.h"
#include "content/levels/level_kit.h"
#include "content/levels/temple.h"
#include "content/levels/village.h"
#include "content/scenes/level3.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

using namespace level;
using namespace koy;

namespace {

using Air = AtmosferVFX::Tip;
using Noise = AmbiyansKaynagi::Tip;

/// The lane runs north up the middle; the houses stand with their fronts to it either side.
constexpr float laneEdge = 8.5f;
constexpr float houseDepth = 5;
constexpr float westRow = -laneEdge - houseDepth / 2;
constexpr float eastRow = laneEdge + houseDepth / 2;
/// The square's lanes meet here.
constexpr Vec3 squareCentre{0, 0, 55};
/// North of the square the village is fenced off: the way on lies east, through the
/// storehouses.
constexpr float fenceZ = 67;
/// The street to the storehouses, and the wall that closes their yard to the village.
constexpr float eastStreetZ = 56.5f;
constexpr float storeWallX = 40;
/// The lane back west from the storehouses to the lane's northern end.
constexpr float eastLaneZ = 96;
/// The thicket across the bamboo lane, that turns it north into the grove.
constexpr float thicketX = -40;
constexpr float thicketFrom = 101;
constexpr float thicketTo = 138;
/// The precinct wall runs east to west across the lane's northern end.
constexpr float precinctZ = 100;
/// The sword school's yard, walled, west of the village.
constexpr Vec2 schoolMin{-74, 68};
constexpr Vec2 schoolMax{-46, 106};

void ground(LevelKit& kit)
{
    kit.floor({-36, -16}, {36, 112}, 0, Surface::Earth);
    // The lane's flagstones, and the square's.
    kit.floor({-2.4f, -16}, {2.4f, 44}, 0.03f, Surface::Flagstone);
    kit.floor({-14, 44}, {14, 66}, 0.03f, Surface::Flagstone);
    kit.floor({-2.4f, 66}, {2.4f, 100}, 0.03f, Surface::Flagstone);
    kit.inlay({-14, 44}, {14, 66}, 0.03f, Surface::Basalt, 0.6f);
    // The west quarter: the street, the school's yard and the bamboo lane north of it.
    kit.floor({-78, 64}, {-36, 120}, 0, Surface::Earth);
    kit.floor({-36, 112}, {-14, 120}, 0, Surface::Earth);
    kit.floor({-46, 91.6f}, {-8.5f, 94.4f}, 0.03f, Surface::Flagstone);
    // The east quarter: the storehouses' yard and the lanes to it.
    kit.floor({36, 36}, {82, 103}, 0, Surface::Earth);
    kit.floor({17, eastStreetZ - 1}, {storeWallX + 2, eastStreetZ + 1}, 0.03f, Surface::Flagstone);
    kit.floor({8.5f, eastLaneZ - 1.2f}, {storeWallX, eastLaneZ + 1.2f}, 0.03f, Surface::Flagstone);
}

/// The village's gate at the south end, where the player comes in: a torii over the lane and a
/// fence either side of it.
void villageGate(LevelKit& kit)
{
    torii(kit, {0, 0, -4}, 0, 5, 5);
    for (const float side : {-1.0f, 1.0f}) {
        kit.wall({side * 4, 0, -6}, {side * 34, 0, -6}, 2.2f, Surface::Wood);
        stoneLantern(kit, {side * 4.2f, 0, -2});
    }
    kit.prop(Prop::Barrel, {-6.5f, 0, -3.5f});
    kit.prop(Prop::Crate, {6.8f, 0, -3.2f}, 15);
}

/// A paper lantern hung under a house's eaves beside its door, the house's front at `frontX` and
/// the lane on the side of `outward`.
void lanternAtDoor(LevelKit& kit, float frontX, float z, float outward, Lantern kind = Lantern::Red)
{
    paperLantern(kit, {frontX + outward * 0.55f, 2.6f, z + 1.7f}, kind);
}

void lane(LevelKit& kit)
{
    // West row fronts face east, east row fronts face west.
    for (const float z : {6.0f, 17.0f, 29.0f, 39.0f})
        timberHouse(kit, {westRow, 0, z}, 90, 8, houseDepth);
    for (const float z : {9.0f, 21.0f, 34.0f})
        timberHouse(kit, {eastRow, 0, z}, -90, 9, houseDepth);
    for (const float z : {72.0f, 83.0f})
        timberHouse(kit, {westRow, 0, z}, 90, 8, houseDepth);
    for (const float z : {76.0f, 89.0f})
        timberHouse(kit, {eastRow, 0, z}, -90, 10, houseDepth);
    // A second row behind, seen over the first.
    for (const float z : {10.0f, 30.0f})
        timberHouse(kit, {-22, 0, z}, 90, 10, 6);
    for (const float z : {14.0f, 36.0f, 84.0f})
        timberHouse(kit, {22, 0, z}, -90, 10, 6);

    for (const float z : {6.0f, 17.0f, 29.0f, 39.0f, 72.0f, 83.0f})
        lanternAtDoor(kit, -laneEdge, z, 1);
    for (const float z : {9.0f, 21.0f, 34.0f, 76.0f, 89.0f})
        lanternAtDoor(kit, laneEdge, z, -1);
    // Lantern posts lead the way up the lane, on alternate sides.
    for (int i = 0; i < 5; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        lanternPost(kit, {side * 4.2f, 0, 2 + 9.0f * i}, side > 0 ? -90.0f : 90.0f);
    }
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        lanternPost(kit, {side * 4.2f, 0, 70 + 9.0f * i}, side > 0 ? -90.0f : 90.0f);
    }
    // What the villagers left in the lane: cover for the fights.
    kit.prop(Prop::Crate, {-5.5f, 0, 12}, 10);
    kit.prop(Prop::Crate, {-5.8f, 0, 13.4f}, -20);
    kit.prop(Prop::Barrel, {5.8f, 0, 25});
    kit.prop(Prop::Barrel, {6.2f, 0, 26.3f});
    kit.prop(Prop::Crate, {5.6f, 0, 80}, 30);
    kit.prop(Prop::Barrel, {-5.9f, 0, 88});
    kit.block({-5.5f, 0, 33}, {0.6f, 1.1f, 3}, Surface::Wood);
    kit.block({5.8f, 0, 86}, {0.6f, 1.1f, 3}, Surface::Wood);
    kit.air(Air::Toz, {0, 2, 20});
    kit.air(Air::Toz, {0, 2, 85});
}

void square(LevelKit& kit)
{
    well(kit, squareCentre);
    // The little shrine on the square's west side, and its lanterns.
    torii(kit, {-10, 0, 55}, 90, 2.6f, 3.4f);
    timberHouse(kit, {-17.5f, 0, 55}, 90, 5, 4);
    stoneLantern(kit, {-8.5f, 0, 51.5f});
    stoneLantern(kit, {-8.5f, 0, 58.5f});
    // Houses round the square, facing in.
    timberHouse(kit, {eastRow + 3, 0, 50}, -90, 9, 6);
    // The street east to the storehouses leaves between them.
    timberHouse(kit, {eastRow + 3, 0, 62.5f}, -90, 8, 6);
    lanternAtDoor(kit, eastRow, 50, -1);
    lanternAtDoor(kit, eastRow, 62.5f, -1, Lantern::White);
    for (const Vec3 at : {Vec3{-12, 0, 45.5f}, Vec3{9.8f, 0, 66}, Vec3{-12, 0, 64.5f}})
        lanternPost(kit, at, at.x > 0 ? -90.0f : 90.0f);
    // Cover round the well for the square's fight.
    kit.prop(Prop::Crate, {-5, 0, 48}, 5);
    kit.prop(Prop::Crate, {-4, 0, 47.2f}, 40);
    kit.prop(Prop::Crate, {5.5f, 0, 60}, -12);
    kit.prop(Prop::Barrel, {6.4f, 0, 48.5f});
    kit.prop(Prop::Barrel, {-6, 0, 62});
    kit.block({4, 0, 52}, {3, 1.1f, 0.6f}, Surface::Wood);
    kit.block({-4, 0, 58.5f}, {3, 1.1f, 0.6f}, Surface::Wood);
    kit.noise(Noise::AtesCitirtisi, {-8.5f, 1.4f, 55}, 0.2f, 8);
}

/// The fence north of the square, and the carts piled across the lane in it.
void squareFence(LevelKit& kit)
{
    bambooFence(kit, {-38, 0, fenceZ}, {-24, 0, fenceZ});
    bambooFence(kit, {-24, 0, fenceZ}, {-8.5f, 0, fenceZ});
    bambooFence(kit, {8.5f, 0, fenceZ}, {24, 0, fenceZ});
    bambooFence(kit, {24, 0, fenceZ}, {storeWallX, 0, fenceZ});
    bambooFence(kit, {-8.5f, 0, fenceZ}, {8.5f, 0, fenceZ}, 1.6f);
    kit.prop(Prop::Crate, {-3, 0, fenceZ - 1}, 14);
    kit.prop(Prop::Crate, {-1.9f, 0, fenceZ - 0.9f}, -8);
    kit.prop(Prop::Barrel, {2.5f, 0, fenceZ - 1});
    kit.block({5.2f, 0, fenceZ - 0.9f}, {2.6f, 1.2f, 1}, Surface::Wood, -6);
}

/// The street east from the square, and the storehouses' yard at its end: three rows of plastered
/// stores with their alleys, a fenced corner where the last of the rice is kept, and the lane that
/// leads back west along the precinct wall.
void storehouses(LevelKit& kit)
{
    for (const float x : {22.0f, 31.0f})
        lanternPost(kit, {x, 0, eastStreetZ + 2}, 180);
    kit.wall({storeWallX, 0, 36}, {storeWallX, 0, 92}, 3.4f, Surface::Plaster,
             {{.at = eastStreetZ - 36, .width = 4.5f, .height = 3.4f}});
    torii(kit, {storeWallX - 1.2f, 0, eastStreetZ}, 90, 3.6f, 4);
    for (const float x : {50.0f, 62.0f, 74.0f}) {
        timberHouse(kit, {x, 0, 43}, 0, 8, 6);
        timberHouse(kit, {x, 0, 68}, 180, 8, 6);
        paperLantern(kit, {x + 2, 2.6f, 46.6f});
        paperLantern(kit, {x - 2, 2.6f, 64.4f}, Lantern::White);
    }
    timberHouse(kit, {47, 0, 86}, 180, 8, 6);
    timberHouse(kit, {66, 0, 87}, 180, 9, 6);
    paperLantern(kit, {49, 2.6f, 82.4f});
    paperLantern(kit, {64, 2.6f, 83.4f});
    // Cover in the yard between the rows.
    kit.prop(Prop::Crate, {52, 0, 55}, 10);
    kit.prop(Prop::Crate, {53.2f, 0, 55.6f}, -30);
    kit.prop(Prop::Barrel, {64, 0, 58});
    kit.prop(Prop::Barrel, {65.1f, 0, 58.4f});
    kit.block({70, 0, 53}, {0.6f, 1.1f, 3}, Surface::Wood);
    kit.block({58, 0, 61}, {3, 1.1f, 0.6f}, Surface::Wood);
    kit.prop(Prop::Crate, {57, 0, 78}, 25);
    kit.prop(Prop::Barrel, {62, 0, 76});
    // The rice store in the north-east corner.
    bambooFence(kit, {71, 0, 73}, {71, 0, 81});
    bambooFence(kit, {71, 0, 81}, {76, 0, 81});
    kit.prop(Prop::Barrel, {78.5f, 0, 74});
    kit.prop(Prop::Barrel, {78.6f, 0, 75.3f});
    kit.prop(Prop::Crate, {78.2f, 0, 79}, 6);
    for (const Vec3 at : {Vec3{42, 0, 94}, Vec3{56, 0, 98}, Vec3{78, 0, 94}})
        lanternPost(kit, at, at.z > eastLaneZ ? 180.0f : 0.0f);
    for (const float x : {30.0f, 20.0f})
        lanternPost(kit, {x, 0, eastLaneZ + 2.6f}, 180, Lantern::White);
    kit.air(Air::Toz, {60, 2, 56});
    kit.air(Air::Toz, {30, 2, eastLaneZ});
}

/// The wall of the temple's precinct across the lane's northern end: the way north lies through
/// the sword school. Carts and timber from the village are piled against it where the lane meets
/// it.
void precinctWall(LevelKit& kit)
{
    kit.wall({schoolMax.x, 0, precinctZ}, {82, 0, precinctZ}, 3.6f, Surface::Plaster);
    kit.prop(Prop::Crate, {-1.5f, 0, precinctZ - 1.4f}, 8);
    kit.prop(Prop::Crate, {-0.4f, 0, precinctZ - 1.2f}, -25);
    kit.prop(Prop::Barrel, {1.6f, 0, precinctZ - 1.3f});
    kit.block({3.4f, 0, precinctZ - 1.3f}, {2.6f, 1.2f, 1}, Surface::Wood, 12);
}

/// The street west from the lane to the sword school's gate: houses on its south side, the
/// precinct wall on its north, lanterns between.
void westStreet(LevelKit& kit)
{
    for (const float x : {-22.0f, -32.0f, -41.0f})
        timberHouse(kit, {x, 0, 84}, 0, 8, 5);
    for (const float x : {-22.0f, -32.0f, -41.0f})
        paperLantern(kit, {x + 1.7f, 2.6f, 87.1f});
    for (const float x : {-15.0f, -28.0f, -37.5f})
        lanternPost(kit, {x, 0, 97.6f}, 180, x < -30 ? Lantern::White : Lantern::Red);
    kit.prop(Prop::Barrel, {-18, 0, 88.6f});
    kit.prop(Prop::Crate, {-26.5f, 0, 96.8f}, 20);
    kit.prop(Prop::Crate, {-35, 0, 88.8f}, -10);
    kit.block({-30, 0, 93}, {2.8f, 1.1f, 0.6f}, Surface::Wood, 80);
    kit.air(Air::Toz, {-28, 2, 93});
}

/// The sword school: a walled yard, its hall at the west end facing the gate, practice posts in
/// rows, racks of wooden swords along the walls, and a corner fenced off for its stores.
void swordSchool(LevelKit& kit)
{
    const Vec3 sw{schoolMin.x, 0, schoolMin.y};
    const Vec3 se{schoolMax.x, 0, schoolMin.y};
    const Vec3 nw{schoolMin.x, 0, schoolMax.y};
    const Vec3 ne{schoolMax.x, 0, schoolMax.y};
    kit.wall(sw, se, 3.4f, Surface::Plaster);
    kit.wall(sw, nw, 3.4f, Surface::Plaster);
    // The gate from the street, and the way north to the bamboo.
    kit.wall(se, ne, 3.4f, Surface::Plaster, {{.at = 25, .width = 5, .height = 3.4f}});
    kit.wall(nw, ne, 3.4f, Surface::Plaster, {{.at = 15, .width = 5, .height = 3.4f}});
    torii(kit, {schoolMax.x + 1.2f, 0, 93}, 90, 4.2f, 4.4f);
    torii(kit, {-59, 0, schoolMax.y - 1.4f}, 0, 4.2f, 4.4f);

    kit.floor({-62, 74}, {-50, 102}, 0.03f, Surface::Flagstone);
    kit.inlay({-62, 74}, {-50, 102}, 0.03f, Surface::Basalt, 0.5f);
    timberHouse(kit, {-67.5f, 0, 88}, 90, 14, 9);
    for (const float z : {83.0f, 93.0f})
        stoneLantern(kit, {-61, 0.03f, z});
    paperLantern(kit, {-62.6f, 2.7f, 85.4f}, Lantern::White);
    paperLantern(kit, {-62.6f, 2.7f, 90.6f}, Lantern::White);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i)
            practicePost(kit, {-56.5f + 3.2f * float(i), 0.03f, 80.5f + 17 * float(row)}, 0);
    }
    swordRack(kit, {-56, 0, schoolMax.y - 1.1f}, 180);
    swordRack(kit, {-66, 0, schoolMin.y + 1.1f}, 0);
    for (const Vec3 at : {Vec3{-49, 2.8f, 99}, Vec3{-49, 2.8f, 83}, Vec3{-70, 2.8f, 102}})
        paperLantern(kit, at);

    // The stores in the yard's south-east corner, behind a bamboo fence.
    bambooFence(kit, {-58, 0, schoolMin.y + 0.6f}, {-58, 0, 77});
    bambooFence(kit, {-58, 0, 77}, {-51.5f, 0, 77});
    kit.prop(Prop::Crate, {-56.5f, 0, 70}, 4);
    kit.prop(Prop::Crate, {-56.6f, 0, 71.4f}, -18);
    kit.prop(Prop::Barrel, {-47.6f, 0, 70});
    kit.prop(Prop::Barrel, {-48.7f, 0, 69.7f});
    kit.noise(Noise::AtesCitirtisi, {-61, 1.4f, 88}, 0.2f, 8);
}

/// The bamboo lane from the school's north gate to the shrine, inside the precinct wall. A
/// thicket stands across its middle, so that it turns north into the grove, round the thicket's
/// end and back south to the shrine; clumps stand out into it all the way, so that it winds.
void bambooLane(LevelKit& kit)
{
    kit.floor({-78, 120}, {-22, 152}, 0, Surface::Earth);
    kit.floor({-62, 107}, {-56, 110}, 0.03f, Surface::Flagstone);
    int seed = 0;
    // The thicket, with a fence along it where the clumps leave room between them.
    for (float z = thicketFrom; z <= thicketTo; z += 2.5f)
        bambooClump(kit, {thicketX, 0, z}, 2.2f, 5 + (++seed % 3));
    bambooFence(kit, {thicketX, 0, thicketFrom}, {thicketX, 0, thicketTo}, 1.6f);
    for (const Vec3 at :
         {Vec3{-70, 0, 110},    Vec3{-50, 0, 108.5f}, Vec3{-74, 0, 116}, Vec3{-36, 0, 103},
          Vec3{-28, 0, 110.5f}, Vec3{-22, 0, 102.5f}, Vec3{-18, 0, 117}, Vec3{-46, 0, 114},
          Vec3{-52, 0, 122},    Vec3{-70, 0, 126},    Vec3{-56, 0, 133}, Vec3{-74, 0, 140},
          Vec3{-66, 0, 147},    Vec3{-50, 0, 148},    Vec3{-48, 0, 136}, Vec3{-34, 0, 147},
          Vec3{-27, 0, 138},    Vec3{-34, 0, 128},    Vec3{-27, 0, 122}, Vec3{-36, 0, 116}})
        bambooClump(kit, at, 2.2f, 5 + (++seed % 3));
    for (const Vec3 at : {Vec3{-58, 0, 113}, Vec3{-62, 0, 138}, Vec3{-40, 0, 144},
                          Vec3{-31, 0, 133}, Vec3{-33, 0, 107}, Vec3{-24, 0, 114}})
        stoneLantern(kit, at);
    kit.air(Air::Toz, {-58, 2, 118});
    kit.air(Air::Toz, {-44, 2, 142});
    kit.air(Air::Toz, {-30, 2, 110});
}

/// The shrine of the seal, where the bamboo lane comes out at the foot of the corridor.
void shrine(LevelKit& kit)
{
    kit.floor({-10, 100}, {10, 114}, 0.05f, Surface::Flagstone);
    kit.inlay({-10, 100}, {10, 114}, 0.05f, Surface::Basalt, 0.6f);
    for (const float x : {-7.0f, 7.0f}) {
        stoneLantern(kit, {x, 0.05f, 102});
        stoneLantern(kit, {x, 0.05f, 111});
    }
    timberHouse(kit, {15, 0, 107}, -90, 7, 5);
    kit.prop(Prop::Crate, {-4.5f, 0.05f, 103}, 12);
    kit.prop(Prop::Barrel, {4.8f, 0.05f, 112});
}

/// Bamboo all round the edges, thickest either side of the corridor.
void bamboo(LevelKit& kit)
{
    int seed = 0;
    // A few clumps repeated: each is a model of its own.
    for (float z = 116; z <= 146; z += 6) {
        for (const float x : {-8.5f, 9.0f, -12.0f, 12.5f})
            bambooClump(kit, {x, 0, z + (x > 0 ? 2.0f : 0)}, 1.6f, 1 + (++seed % 4));
    }
    for (float z = -2; z <= 104; z += 12) {
        // West of the lane the street to the school runs north of 80.
        if (z < 80)
            bambooClump(kit, {-30, 0, z}, 2.2f, 5 + (++seed % 3));
        // East of it, the lane back from the storehouses runs north of 92.
        if (z + 4 < 92)
            bambooClump(kit, {30.5f, 0, z + 4}, 2.2f, 5 + (++seed % 3));
    }
    for (const Vec3 at : {Vec3{-26, 0, 50}, Vec3{-25, 0, 62}})
        bambooClump(kit, at, 1.6f, 1 + (++seed % 4));
}

void corridorFloor(LevelKit& kit)
{
    kit.floor({-14, 114}, {14, 150}, 0, Surface::Earth);
    kit.floor({-3, 114}, {3, 150}, 0.05f, Surface::Flagstone);
    kit.inlay({-3, 114}, {3, 150}, 0.05f, Surface::Basalt, 0.4f);
}

/// The walled courtyard behind the gate, and the temple hall at its head.
void courtyard(LevelKit& kit)
{
    kit.floor({-18, 150}, {18, 194}, 0.02f, Surface::Flagstone);
    kit.wall({-17.5f, 0, 150}, {-17.5f, 0, 193}, 4.5f, Surface::Plaster);
    kit.wall({17.5f, 0, 150}, {17.5f, 0, 193}, 4.5f, Surface::Plaster);
    kit.wall({-17.5f, 0, 193}, {17.5f, 0, 193}, 4.5f, Surface::Plaster);
    roundArena(kit, arenaCentre, arenaRadius, 8.5f);
    for (const float x : {-15.0f, 15.0f}) {
        for (const float z : {156.0f, 170.0f, 186.0f})
            stoneLantern(kit, {x, 0.02f, z});
    }
    // Red lanterns of the curse hang over the courtyard's corners.
    for (const Vec3 at : {Vec3{-14, 3.6f, 190}, Vec3{14, 3.6f, 190}})
        paperLantern(kit, at, Lantern::Red);
    timberHouse(kit, {0, 0, 201}, 180, 20, 10);
    timberHouse(kit, {-16, 0, 204}, 180, 8, 6);
    timberHouse(kit, {16, 0, 204}, 180, 8, 6);
}

/// The red light that stands over the temple, seen from the whole village. The boss's intro puts
/// it out.
void landmark()
{
    const Ref<Object> mark = Object::create("L3_Landmark");
    mark->setPosition({0, 0, 203});
    const Shared<Material> beam = Material::unlit({1.6f, 0.18f, 0.3f, 0.55f}, Blend::Additive);
    beam->fogged = false;
    const Ref<Object> shaft = createModel(
        kit::lathe({{1.4f, 0}, {0.9f, 30}, {0.2f, 70}}, 10).painted(colors::white).mesh("Isaret"),
        "Isin", mark, beam);
    shaft->setLocalPosition({0, 8, 0});
    const Ref<Object> glow = Object::create("IsaretIsigi", mark);
    glow->setLocalPosition({0, 10, 0});
    addPointLight(glow, {1, 0.2f, 0.32f}, 3, 30);
}

void hills(LevelKit& kit)
{
    kit.underlay(700, Surface::Earth);
    kit.boundary({{-78, 152}, {-24, 152}, {-24, 121}, {-15, 121},   {-15, 148},
                  {-21, 148}, {-21, 212}, {21, 212},  {21, 148},    {15, 148},
                  {15, 112},  {38, 112},  {38, 102},  {82, 102},    {82, 36},
                  {38, 36},   {38, -18},  {-38, -18}, {-38, 66.5f}, {-78, 66.5f}},
                 14, Surface::Flagstone);
}

}  // namespace

namespace koy {

void buildPlan(LevelKit& kit)
{
    ground(kit);
    villageGate(kit);
    lane(kit);
    square(kit);
    squareFence(kit);
    storehouses(kit);
    precinctWall(kit);
    westStreet(kit);
    swordSchool(kit);
    bambooLane(kit);
    shrine(kit);
    bamboo(kit);
    corridorFloor(kit);
    courtyard(kit);
    landmark();
    hills(kit);
}

}  // namespace koy
