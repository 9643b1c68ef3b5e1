// The village, from south to north: the lane from the village's gate where the player starts,
// between two rows of timber houses; the square with its well and its little shrine; the lane's
// northern end among the bamboo; the shrine of the seal; the torii corridor through the bamboo
// grove; the temple gate; the walled courtyard with the round arena; the temple hall behind it,
// and over it the red light that marks it from everywhere in the village.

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

void ground(LevelKit& kit)
{
    kit.floor({-36, -16}, {36, 112}, 0, Surface::Earth);
    // The lane's flagstones, and the square's.
    kit.floor({-2.4f, -16}, {2.4f, 44}, 0.03f, Surface::Flagstone);
    kit.floor({-14, 44}, {14, 66}, 0.03f, Surface::Flagstone);
    kit.floor({-2.4f, 66}, {2.4f, 100}, 0.03f, Surface::Flagstone);
    kit.inlay({-14, 44}, {14, 66}, 0.03f, Surface::Basalt, 0.6f);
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
    for (const float z : {72.0f, 83.0f, 94.0f})
        timberHouse(kit, {westRow, 0, z}, 90, 8, houseDepth);
    for (const float z : {76.0f, 90.0f})
        timberHouse(kit, {eastRow, 0, z}, -90, 10, houseDepth);
    // A second row behind, seen over the first.
    for (const float z : {10.0f, 30.0f, 80.0f})
        timberHouse(kit, {-22, 0, z}, 90, 10, 6);
    for (const float z : {14.0f, 36.0f, 84.0f})
        timberHouse(kit, {22, 0, z}, -90, 10, 6);

    for (const float z : {6.0f, 17.0f, 29.0f, 39.0f, 72.0f, 83.0f, 94.0f})
        lanternAtDoor(kit, -laneEdge, z, 1);
    for (const float z : {9.0f, 21.0f, 34.0f, 76.0f, 90.0f})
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
    timberHouse(kit, {eastRow + 3, 0, 61}, -90, 8, 6);
    lanternAtDoor(kit, eastRow, 50, -1);
    lanternAtDoor(kit, eastRow, 61, -1, Lantern::White);
    for (const Vec3 at : {Vec3{-12, 0, 45.5f}, Vec3{12, 0, 64.5f}, Vec3{-12, 0, 64.5f}})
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

/// The shrine of the seal, where the lane ends at the foot of the corridor.
void shrine(LevelKit& kit)
{
    kit.floor({-10, 100}, {10, 114}, 0.05f, Surface::Flagstone);
    kit.inlay({-10, 100}, {10, 114}, 0.05f, Surface::Basalt, 0.6f);
    for (const float x : {-7.0f, 7.0f}) {
        stoneLantern(kit, {x, 0.05f, 102});
        stoneLantern(kit, {x, 0.05f, 111});
    }
    timberHouse(kit, {-15, 0, 107}, 90, 7, 5);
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
        bambooClump(kit, {-30, 0, z}, 2.2f, 5 + (++seed % 3));
        bambooClump(kit, {30.5f, 0, z + 4}, 2.2f, 5 + (++seed % 3));
    }
    for (const Vec3 at : {Vec3{-26, 0, 50}, Vec3{-25, 0, 62}, Vec3{-16, 0, 97}, Vec3{16, 0, 99}})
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
    kit.boundary({{-38, 112},
                  {-15, 112},
                  {-15, 148},
                  {-21, 148},
                  {-21, 212},
                  {21, 212},
                  {21, 148},
                  {15, 148},
                  {15, 112},
                  {38, 112},
                  {38, -18},
                  {-38, -18}},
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
    shrine(kit);
    bamboo(kit);
    corridorFloor(kit);
    courtyard(kit);
    landmark();
    hills(kit);
}

}  // namespace koy
