// The necropolis, from south to north: the avenue from the gate where the player starts, between
// fenced rows of graves; through a side gate in its west fence, the sunken crypts; through one in
// its east fence, the charnel field, and the postern from it to the plaza, since the avenue's own
// end is fenced off; the plaza, with the bone garden through its west wall and the priests' court
// through its east; the skull door in the plaza's north wall and the forecourt behind it; the
// king's square arena; and over it all the green fire of the obelisk behind his throne and the
// curse's light that rises from it.

#include "content/kit/shapes.h"
#include "content/levels/level_kit.h"
#include "content/levels/necropolis.h"
#include "content/scenes/level4.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

using namespace level;
using namespace nekropol;

namespace {

/// The avenue runs north up the middle, fenced either side.
constexpr float avenueEdge = 10;
/// The wall that keeps the plaza and its yards from the southern graves.
constexpr float southWallZ = 40;
/// The side gate in the avenue's west fence, to the sunken crypts.
constexpr float sideGateZ = 16;
/// The gate in its east fence, to the charnel field: the avenue's own end is fenced off, and the
/// way to the plaza runs through the field and a postern in the wall at `posternX`.
constexpr float eastGateZ = 28;
constexpr float posternX = 13;
constexpr float yardWall = 3.6f;
constexpr float arenaWall = 6;
/// The arena's walls stand outside its 36 m square.
constexpr float arenaHalf = 18;
constexpr float arenaWallThickness = 1.2f;
constexpr float arenaDoorWidth = 6.2f;
/// The exit in the arena's east wall, 6 m towards the throne from its middle.
constexpr float arenaExitWidth = 4;
constexpr float arenaExitZ = arenaCentre.z + 6;
constexpr float skullDoorHalf = 5.8f;

void ground(LevelKit& kit)
{
    kit.floor({-74, -14}, {74, 88}, 0, Surface::GraveSoil);
    kit.floor({-34, 84}, {34, 168}, 0, Surface::GraveSoil);
    // The flagstone paths: the avenue, the plaza, the lanes to the yards and the forecourt.
    kit.floor({-2.5f, -12}, {2.5f, 40}, 0.03f, Surface::Flagstone);
    kit.floor({-10, 44}, {10, 80}, 0.03f, Surface::Flagstone);
    kit.inlay({-10, 44}, {10, 80}, 0.03f, Surface::Headstone, 0.6f);
    kit.floor({-54, armZ - 2}, {-10, armZ + 2}, 0.03f, Surface::Flagstone);
    kit.floor({10, armZ - 2}, {54, armZ + 2}, 0.03f, Surface::Flagstone);
    kit.floor({-46, 14}, {-10, 18}, 0.03f, Surface::Flagstone);
    kit.floor({-4, 80}, {4, 114}, 0.03f, Surface::Flagstone);
    kit.floor({10, eastGateZ - 1.5f}, {36, eastGateZ + 1.5f}, 0.03f, Surface::Flagstone);
    kit.floor({posternX - 2, eastGateZ + 1.5f}, {posternX + 2, 44}, 0.03f, Surface::Flagstone);
}

/// The gate at the south end, where the player comes in: an arch in the fence, shut behind him.
void gate(LevelKit& kit)
{
    kit.arch(onGround(0, -10), 0, 5, 5, Surface::CryptStone);
    kit.block(onGround(0, -11.2f), {5.2f, 4.8f, 0.6f}, Surface::IronPlate);
    ironFence(kit, onGround(-avenueEdge, -10), onGround(-3.6f, -10), 2.2f);
    ironFence(kit, onGround(3.6f, -10), onGround(avenueEdge, -10), 2.2f);
    curseLantern(kit, onGround(-3.8f, -8));
    curseLantern(kit, onGround(3.8f, -8));
}

/// Rows of graves either side of the avenue, their headstones to the path, and the fences that
/// keep the avenue: the west one has the side gate to the sunken crypts, the east one the gate to
/// the charnel field, and across its end, under the arch into the plaza, a fence bars the way.
void avenue(LevelKit& kit)
{
    for (int row = 0; row < 5; ++row) {
        const float z = 2 + 7.0f * float(row);
        // None where the side gates' paths run west and east.
        if (row != 2)
            grave(kit, onGround(-8.5f, z), 90, row);
        if (row != 3)
            graveRow(kit, onGround(8.5f, z + 2), -90, 2, 0, row + 11);
        grave(kit, onGround(-5.2f, z + 3.5f), 90, row * 3 + 1);
        grave(kit, onGround(5.2f, z + 0.5f), -90, row * 3 + 2);
    }
    ironFence(kit, onGround(-avenueEdge, -10), onGround(-avenueEdge, southWallZ), 2.2f,
              {{.at = sideGateZ + 10, .width = 4.4f}});
    ironFence(kit, onGround(avenueEdge, -10), onGround(avenueEdge, southWallZ), 2.2f,
              {{.at = eastGateZ + 10, .width = 4.4f}});
    ironFence(kit, onGround(-avenueEdge, southWallZ - 1.2f),
              onGround(avenueEdge, southWallZ - 1.2f), 2.6f);
    for (const float z : {4.0f, 18.0f, 32.0f}) {
        curseLantern(kit, onGround(-3.6f, z));
        curseLantern(kit, onGround(3.6f, std::min(z + 7, southWallZ - 3)));
    }
    deadTree(kit, onGround(-7, 12), 1, 7);
    deadTree(kit, onGround(7.5f, 21.5f), 2, 6.5f);
    kit.prop(Prop::BoneHeap, onGround(-4.5f, 24));
    kit.block(onGround(4.6f, 14), {0.8f, 1.1f, 2.6f}, Surface::Headstone);
    kit.block(onGround(-4.6f, 30), {0.8f, 1.1f, 2.6f}, Surface::Headstone);
    kit.air(AtmosferVFX::Tip::Toz, {0, 2, 18});
}

/// East of the avenue, through its east gate: the charnel field, old graves in rows to the south
/// and, under the wall, open ground between crypts and bone heaps where the dead are thrown, and
/// the postern in the wall to the plaza at its western end.
void eastField(LevelKit& kit)
{
    for (int row = 0; row < 4; ++row)
        graveRow(kit, onGround(16, -6 + 7.5f * float(row)), 0, 8, 3.6f, row + 30);
    for (const Vec3 base : {onGround(30, 4), onGround(52, 22), onGround(66, -2)})
        crypt(kit, base, 0, 4, 5);
    mausoleum(kit, onGround(58, 8), -90, 8);
    // The open ground: crypts and the ruin of a charnel house for cover, short rows of graves.
    crypt(kit, onGround(24, 34), 180, 3.6f, 4);
    crypt(kit, onGround(40, 23), 0, 3.6f, 4);
    crypt(kit, onGround(62, 33), 180, 4.4f, 5);
    kit.block(onGround(33, 33), {3, 1.3f, 0.8f}, Surface::CryptStone);
    kit.block(onGround(48, 29), {0.8f, 1.3f, 3}, Surface::CryptStone);
    kit.rubble(onGround(34, 30.5f), 2.2f, 5, 31);
    graveRow(kit, onGround(44, 35.5f), 180, 3, 2.4f, 40);
    graveRow(kit, onGround(18, 22.5f), 0, 3, 2.4f, 41);
    kit.prop(Prop::BoneHeap, onGround(28, 24));
    kit.prop(Prop::BoneHeap, onGround(54, 27));
    for (const Vec3 base :
         {onGround(16, 31), onGround(30, 22.5f), onGround(44, 32), onGround(57, 38)})
        curseLantern(kit, base);
    curseLantern(kit, onGround(posternX - 2.6f, southWallZ - 1.6f));
    deadTree(kit, onGround(44, 12), 4, 6);
    deadTree(kit, onGround(68, 26), 5, 8);
    deadTree(kit, onGround(20, 37), 3, 7.5f);
    kit.air(AtmosferVFX::Tip::Toz, {36, 2, 28});
}

/// The sunken crypts, west of the avenue through its side gate: lanes of family crypts, graves
/// between them, and the great mausoleum at the end where the green key lies.
void crypts(LevelKit& kit)
{
    for (const float z : {-2.0f, 30.0f}) {
        for (const float x : {-20.0f, -30.0f, -40.0f, -50.0f})
            crypt(kit, onGround(x, z), z < 16 ? 0.0f : 180.0f, 4.4f, 5);
    }
    for (const float x : {-22.0f, -36.0f})
        crypt(kit, onGround(x, 8), 0, 3.6f, 4);
    crypt(kit, onGround(-30, 23), 180, 3.6f, 4);
    mausoleum(kit, onGround(-62, 16), 90, 8);
    for (int row = 0; row < 3; ++row) {
        graveRow(kit, onGround(-44 + 8.0f * float(row), 6), 0, 1, 0, row + 50);
        graveRow(kit, onGround(-44 + 8.0f * float(row), 24), 180, 1, 0, row + 54);
    }
    graveRow(kit, onGround(-27, 4.5f), 0, 3, 1.6f, 60);
    graveRow(kit, onGround(-46, 27.5f), 180, 3, 1.6f, 62);
    // Low walls of a collapsed vault across the lane: cover against the heavy ones.
    kit.block(onGround(-38, 13), {0.8f, 1.2f, 3}, Surface::CryptStone);
    kit.block(onGround(-27, 19), {0.8f, 1.2f, 3}, Surface::CryptStone);
    kit.rubble(onGround(-45, 19), 2.5f, 6, 4);
    deadTree(kit, onGround(-16, 12), 6, 6);
    deadTree(kit, onGround(-56, 4), 7, 7);
    deadTree(kit, onGround(-54, 30), 8, 6.5f);
    curseLantern(kit, onGround(-34, 12.5f));
    curseLantern(kit, onGround(-50, 19.5f));
    kit.air(AtmosferVFX::Tip::Toz, {-40, 2, 16});
}

/// The plaza where the avenue ends: the skull door in its north wall, graves round a ring of
/// lanterns, and the gaps to the two yards in its side walls.
void plaza(LevelKit& kit)
{
    const float w = plazaMax.x;
    kit.wall(onGround(-74, southWallZ), onGround(74, southWallZ), yardWall, Surface::CryptStone,
             {{.at = 74, .width = avenueEdge * 2, .height = 8},
              {.at = 74 + posternX, .width = 4, .height = 3.2f}});
    kit.wall(onGround(-w, southWallZ), onGround(-w, plazaMax.y), yardWall, Surface::CryptStone,
             {{.at = armZ - southWallZ, .width = 5}});
    kit.wall(onGround(w, southWallZ), onGround(w, plazaMax.y), yardWall, Surface::CryptStone,
             {{.at = armZ - southWallZ, .width = 5}});
    kit.wall(onGround(-w, plazaMax.y), onGround(-skullDoorHalf, plazaMax.y), 6,
             Surface::CryptStone);
    kit.wall(onGround(skullDoorHalf, plazaMax.y), onGround(w, plazaMax.y), 6, Surface::CryptStone);
    for (const float x : {-12.5f, 12.5f}) {
        graveRow(kit, onGround(x, 46), x < 0 ? 90.0f : -90.0f, 1, 0.0f, int(x));
        grave(kit, onGround(x, 74), x < 0 ? 90.0f : -90.0f, int(x) + 3);
        crypt(kit, onGround(x, 60 + (x < 0 ? -10.0f : 10.0f)), x < 0 ? 90.0f : -90.0f, 3.6f, 4);
    }
    for (const Vec3 base : {onGround(-8, 52), onGround(8, 52), onGround(-8, 76), onGround(8, 76)})
        curseLantern(kit, base);
    // The skull door is what the plaza is for: the brightest thing in it.
    for (const float x : {-7.2f, 7.2f})
        curseLantern(kit, onGround(x, plazaMax.y - 1.6f));
    curseGlow(kit, doorBase + Vec3{0, 4.5f, -3}, 3, 14);
    // A dead tree in a ring of stone in the middle, and cover round it.
    kit.inlay({-3, 60}, {3, 66}, 0.05f, Surface::Headstone, 0.5f);
    deadTree(kit, onGround(0, 63), 9, 8);
    kit.block(onGround(-5, 58), {2.6f, 1.1f, 0.8f}, Surface::Headstone);
    kit.block(onGround(5, 68), {2.6f, 1.1f, 0.8f}, Surface::Headstone);
    kit.prop(Prop::BoneHeap, onGround(6, 56));
    kit.prop(Prop::BoneHeap, onGround(-6.5f, 71));
}

/// The bone garden, west of the plaza: graves in close rows between fences, the paths crossing
/// them, and the mausoleum at the far end where the amber key lies.
void boneGarden(LevelKit& kit)
{
    kit.wall(onGround(-74, plazaMax.y), onGround(plazaMin.x, plazaMax.y), yardWall,
             Surface::CryptStone);
    for (int row = 0; row < 4; ++row) {
        const float x = -22 - 7.5f * float(row);
        graveRow(kit, onGround(x, 45), 0, 1, 0, row + 70);
        graveRow(kit, onGround(x, 52), 0, 1, 0, row + 74);
        graveRow(kit, onGround(x, 72), 180, 1, 0, row + 78);
        graveRow(kit, onGround(x, 79), 180, 1, 0, row + 82);
    }
    ironFence(kit, onGround(-20, armZ - 4), onGround(-47, armZ - 4), 1.6f,
              {{.at = 15, .width = 3}});
    ironFence(kit, onGround(-20, armZ + 4), onGround(-47, armZ + 4), 1.6f,
              {{.at = 15, .width = 3}});
    mausoleum(kit, onGround(-64, armZ), 90, 8);
    for (const Vec3 base : {onGround(-30, 48), onGround(-46, 76), onGround(-56, 46)})
        crypt(kit, base, 0, 4, 4.5f);
    deadTree(kit, onGround(-40, 70), 10, 7);
    deadTree(kit, onGround(-26, 56), 11, 6);
    deadTree(kit, onGround(-58, 78), 12, 7.5f);
    kit.prop(Prop::BoneHeap, onGround(-46, armZ + 2.2f));
    kit.prop(Prop::BoneHeap, onGround(-33, armZ - 2.2f));
    kit.block(onGround(-42, armZ), {0.8f, 1.1f, 2.4f}, Surface::Headstone);
    curseLantern(kit, onGround(-20, armZ + 3));
    curseLantern(kit, onGround(-54, armZ - 3));
    kit.air(AtmosferVFX::Tip::Toz, {-40, 2, armZ});
}

/// The priests' court, east of the plaza: crypts round a sunken court whose graves the priests
/// keep, and the mausoleum at the far end where the cobalt key lies.
void priestsCourt(LevelKit& kit)
{
    kit.wall(onGround(plazaMax.x, plazaMax.y), onGround(74, plazaMax.y), yardWall,
             Surface::CryptStone);
    for (const float x : {24.0f, 36.0f, 48.0f}) {
        crypt(kit, onGround(x, 48), 0, 4.4f, 5);
        crypt(kit, onGround(x + 4, 76), 180, 4.4f, 5);
    }
    // Raised tombs down the court's middle, the priests' pulpits and the player's cover.
    for (const float x : {28.0f, 40.0f, 52.0f}) {
        kit.block(onGround(x, armZ - 6), {2.4f, 1.2f, 1.2f}, Surface::Headstone);
        kit.block(onGround(x + 5, armZ + 6), {2.4f, 1.2f, 1.2f}, Surface::Headstone);
    }
    graveRow(kit, onGround(22, armZ + 11), 180, 6, 5.5f, 90);
    graveRow(kit, onGround(24, armZ - 11), 0, 6, 5.5f, 96);
    mausoleum(kit, onGround(64, armZ), -90, 8);
    deadTree(kit, onGround(32, armZ + 2.5f), 13, 6.5f);
    deadTree(kit, onGround(58, 80), 14, 7);
    deadTree(kit, onGround(46, 44), 15, 6);
    curseLantern(kit, onGround(20, armZ - 3));
    curseLantern(kit, onGround(54, armZ + 3));
    kit.prop(Prop::ChainPile, onGround(44, armZ - 2.5f));
}

/// Behind the skull door: the forecourt up to the arena's door, walled, with the checkpoint.
void forecourt(LevelKit& kit)
{
    const float southFace = arenaCentre.z - arenaHalf - arenaWallThickness;
    kit.wall(onGround(-12, plazaMax.y), onGround(-12, southFace), 5, Surface::CryptStone);
    kit.wall(onGround(12, plazaMax.y), onGround(12, southFace), 5, Surface::CryptStone);
    for (const float z : {90.0f, 104.0f}) {
        curseLantern(kit, onGround(-5, z));
        curseLantern(kit, onGround(5, z));
    }
    for (const float x : {-9.0f, 9.0f}) {
        grave(kit, onGround(x, 96), x < 0 ? 90.0f : -90.0f, int(x) + 100);
        grave(kit, onGround(x, 108), x < 0 ? 90.0f : -90.0f, int(x) + 104);
    }
    kit.prop(Prop::BoneHeap, onGround(-8, 88.5f));
    kit.prop(Prop::Spikes, onGround(8.5f, 110));
}

/// The king's arena: a square of 36 m walled in ashlar, its door in the middle of the south side
/// and the exit in the east, lit by green fires along its walls.
void arena(LevelKit& kit)
{
    const Vec3 c = arenaCentre;
    const float h = arenaHalf + arenaWallThickness / 2;
    const float t = arenaWallThickness;
    kit.floor({c.x - arenaHalf, c.z - arenaHalf}, {c.x + arenaHalf, c.z + arenaHalf}, 0.02f,
              Surface::Flagstone);
    kit.inlay({c.x - arenaHalf, c.z - arenaHalf}, {c.x + arenaHalf, c.z + arenaHalf}, 0.02f,
              Surface::CryptStone, 1.5f);
    kit.inlay({c.x - 8, c.z - 8}, {c.x + 8, c.z + 8}, 0.02f, Surface::Headstone, 0.6f);
    kit.wall(c + Vec3{-h - t / 2, 0, -h}, c + Vec3{h + t / 2, 0, -h}, arenaWall,
             Surface::CryptStone, {{.at = h + t / 2, .width = arenaDoorWidth, .height = 5.2f}}, t);
    kit.wall(c + Vec3{-h - t / 2, 0, h}, c + Vec3{h + t / 2, 0, h}, arenaWall, Surface::CryptStone,
             {}, t);
    kit.wall(c + Vec3{-h, 0, -h}, c + Vec3{-h, 0, h}, arenaWall, Surface::CryptStone, {}, t);
    kit.wall(c + Vec3{h, 0, -h}, c + Vec3{h, 0, h}, arenaWall, Surface::CryptStone,
             {{.at = arenaExitZ - (c.z - h), .width = arenaExitWidth, .height = 4.4f}}, t);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-10.0f, 0.0f, 10.0f})
            curseLantern(kit, c + Vec3{side * (arenaHalf - 1.2f), 0.02f, z});
    }
    for (const float x : {-12.0f, 12.0f})
        kit.prop(Prop::BoneHeap, c + Vec3{x, 0.02f, 15});
    // Beyond the exit: a little yard of the dead, walled, where the way on will be.
    kit.floor({c.x + h, arenaExitZ - 4}, {c.x + h + 10, arenaExitZ + 4}, 0.02f, Surface::Flagstone);
    kit.wall(c + Vec3{h, 0, 6 - 4.6f}, c + Vec3{h + 10, 0, 6 - 4.6f}, 4, Surface::CryptStone);
    kit.wall(c + Vec3{h, 0, 6 + 4.6f}, c + Vec3{h + 10, 0, 6 + 4.6f}, 4, Surface::CryptStone);
    kit.wall(c + Vec3{h + 10, 0, 6 - 4.6f}, c + Vec3{h + 10, 0, 6 + 4.6f}, 4, Surface::CryptStone);
    curseLantern(kit, c + Vec3{h + 7, 0.02f, 6 + 2.6f});
}

/// Between the forecourt, the arena and the hills: graves and trees seen over the walls.
void northField(LevelKit& kit)
{
    for (const float x : {-28.0f, 24.0f}) {
        for (const float z : {92.0f, 102.0f})
            graveRow(kit, onGround(x, z), 0, 3, 2.2f, int(z) + int(x));
    }
    deadTree(kit, onGround(-26, 118), 16, 8);
    deadTree(kit, onGround(28, 122), 17, 7);
    deadTree(kit, onGround(-22, 160), 18, 7.5f);
    deadTree(kit, onGround(22, 158), 19, 8);
    obelisk(kit, onGround(0, 159), 12);
}

/// The curse's green light that rises over the king's throne, seen from the whole necropolis: where
/// the way ends.
void landmark()
{
    const Ref<Object> mark = Object::create("L4_Landmark");
    mark->setPosition({0, 0, 159});
    const Shared<Material> beam = Material::unlit({0.3f, 1.4f, 0.5f, 0.5f}, Blend::Additive);
    beam->fogged = false;
    const Ref<Object> shaft = createModel(
        kit::lathe({{1.8f, 0}, {1.1f, 30}, {0.2f, 80}}, 10).painted(colors::white).mesh("Isaret"),
        "Isin", mark, beam);
    shaft->setLocalPosition({0, 12, 0});
}

void hills(LevelKit& kit)
{
    kit.underlay(700, Surface::GraveSoil);
    kit.boundary(
        {{-76, -16}, {76, -16}, {76, 88}, {34, 88}, {34, 168}, {-34, 168}, {-34, 88}, {-76, 88}},
        14, Surface::CryptStone);
}

}  // namespace

namespace nekropol {

void buildPlan(LevelKit& kit)
{
    ground(kit);
    gate(kit);
    avenue(kit);
    eastField(kit);
    crypts(kit);
    plaza(kit);
    boneGarden(kit);
    priestsCourt(kit);
    forecourt(kit);
    arena(kit);
    northField(kit);
    landmark();
    hills(kit);
}

}  // namespace nekropol
