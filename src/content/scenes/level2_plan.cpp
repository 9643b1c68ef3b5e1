// The hospital, from south to north. On the ground floor: the forecourt and the open entrance,
// the lobby with its reception and a pharmacy hidden off it, the triage hall, the service corridor
// and the plant room to the west, the east corridor, and the lift hall with its two quarantine
// wards. Upstairs: the lift's landing, the long corridor with two more wards and the intensive
// care unit off it, the operating theatre at its west end, and the roofless atrium behind the
// arena gate. Between the floors there are no stairs: the lift climbs once.
//
// The lift's shaft at x 25, z 15.5 is left open in the upper floor's slab for the lift itself,
// and the wards' doorways are left open for their doors.

#include "content/levels/level_interior.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level2.h"
#include "platform/render/light.h"

using namespace level;
using hastane::groundFloor;
using hastane::upperFloor;

namespace {

using Air = AtmosferVFX::Tip;
using Noise = AmbiyansKaynagi::Tip;

/// The outer walls rise from the forecourt past both storeys and the atrium's parapet.
constexpr float outerHeight = 11;
/// A storey's walls, from its floor to its ceiling.
constexpr float storey = 3.6f;
constexpr float groundCeiling = groundFloor + storey;
constexpr float upperCeiling = upperFloor + storey;
/// The atrium's walls stand higher than the roofs round it.
constexpr float atriumWall = outerHeight - upperFloor;
/// A ward's doorway, left in the wall for the door that the ward hangs in it.
constexpr float wardDoor = 2.4f;
constexpr float wardDoorHeight = 2.6f;
/// Where the lift runs, open through the upper floor: its shaft is 5 m wide and 4.3 m deep.
constexpr Area shaft{{22.5f, 13.35f}, {27.5f, 17.65f}};
/// The arena gate's slab and the piers of its frame.
constexpr float gateWidth = 8.4f;
constexpr float gateHeight = 3.4f;

Vec3 g(float x, float z)
{
    return {x, groundFloor, z};
}

Vec3 u(float x, float z)
{
    return {x, upperFloor, z};
}

/// A ceiling lamp over the ground floor's (x, z).
void groundLamp(LevelKit& kit, float x, float z, Tube tube = Tube::Steady, float yaw = 0)
{
    ceilingLamp(kit, {x, groundCeiling, z}, tube, tubeLight, yaw);
}

void upperLamp(LevelKit& kit, float x, float z, Tube tube = Tube::Steady, float yaw = 0)
{
    ceilingLamp(kit, {x, upperCeiling, z}, tube, tubeLight, yaw);
}

/// The forecourt before the entrance, walled off from the streets; the city's towers beyond.
void forecourt(LevelKit& kit)
{
    kit.floor({-16, -62}, {14, -40}, 0, Surface::Asphalt);
    kit.wall({-16.5f, 0, -62.5f}, {14.5f, 0, -62.5f}, 3.2f, Surface::Concrete);
    kit.wall({-16.5f, 0, -62.5f}, {-16.5f, 0, -40}, 4, Surface::Concrete);
    kit.wall({14.5f, 0, -62.5f}, {14.5f, 0, -40}, 4, Surface::Concrete);
    // The kerb and the step up to the entrance.
    kit.block({0, 0, -41.2f}, {10, groundFloor, 1.6f}, Surface::Concrete);
    for (const float x : {-4.2f, -2.6f, 2.6f, 4.2f})
        furniture(kit, Furniture::Bollard, {x, 0, -43.2f});
    furniture(kit, Furniture::Planter, {-9, 0, -42.2f});
    furniture(kit, Furniture::Planter, {8, 0, -42.2f});
    furniture(kit, Furniture::Stretcher, {-6.5f, 0, -47}, 70);
    kit.rubble({5.5f, 0, -50}, 2.2f, 9, 21);
    kit.rubble({-11, 0, -56}, 2.5f, 8, 22);
    for (const float x : {-12.0f, 10.0f})
        streetLamp(kit, {x, 0, -52}, x < 0 ? 80 : -80);
    streetLamp(kit, {-1, 0, -60}, 0);
    // A canopy over the entrance on two posts.
    kit.block({0, 3.9f, -42}, {9, 0.35f, 3.6f}, Surface::Concrete);
    for (const float x : {-4.2f, 4.2f})
        kit.pillar({x, 0, -43.5f}, 3.9f, Surface::Concrete, 0.35f);
    sign(kit, Sign::Hospital, {0, 6.2f, -40.6f}, 180, 2.4f);
    sign(kit, Sign::Emergency, {-9, 3, -40.6f}, 180, 1.2f);
    kit.air(Air::Toz, {0, 1.5f, -48});
}

/// Tower blocks round the hospital: the night city, lit here and there.
void skyline(LevelKit& kit)
{
    struct Block {
        Vec3 base;
        Vec3 size;
        float yaw;
    };
    constexpr Block blocks[] = {
        {{-40, 0, -100}, {26, 38, 18}, 8}, {{-5, 0, -112}, {20, 60, 20}, 0},
        {{30, 0, -96}, {24, 30, 16}, -12}, {{70, 0, -60}, {18, 44, 22}, 20},
        {{-80, 0, -50}, {20, 34, 26}, -6}, {{-90, 0, 20}, {22, 52, 22}, 14},
        {{80, 0, 20}, {20, 40, 30}, 4},    {{-40, 0, 100}, {30, 46, 18}, -4},
        {{20, 0, 110}, {22, 70, 22}, 10},  {{75, 0, 85}, {18, 36, 18}, -20},
        {{-85, 0, 90}, {16, 28, 16}, 30},  {{55, 0, -120}, {16, 52, 16}, 6},
    };
    for (const Block& block : blocks)
        tower(kit, block.base, block.size, block.yaw);
}

/// The four outer walls, the facade with the open entrance and the sign, and the slab between
/// the storeys over the whole footprint.
void shell(LevelKit& kit)
{
    kit.wall({-36, 0, -40}, {34, 0, -40}, outerHeight, Surface::Concrete, {{36, 6, storey}});
    kit.wall({-36, 0, -40.5f}, {-36, 0, 42.5f}, outerHeight, Surface::Concrete);
    kit.wall({34, 0, -40.5f}, {34, 0, 42.5f}, outerHeight, Surface::Concrete);
    kit.wall({-36, 0, 42}, {34, 0, 42}, outerHeight, Surface::Concrete);
    // The storeys' edge shows on the facade as a band, and the wards' windows are shuttered.
    kit.block({-1, storey + 0.3f, -40.7f}, {70, 0.5f, 0.4f}, Surface::Concrete);
    for (float x = -32; x <= 30; x += 5) {
        if (std::abs(x) < 4)
            continue;
        kit.block({x, 5.4f, -40.6f}, {2.6f, 2.2f, 0.3f}, Surface::Steel);
        if (std::abs(x) > 12)
            kit.block({x, 1.2f, -40.6f}, {2.6f, 1.8f, 0.3f}, Surface::Steel);
    }
    slab(kit, {{-35.5f, -39.5f}, {33.5f, 41.5f}}, upperFloor, Surface::Linoleum, {shaft});
}

void lobby(LevelKit& kit)
{
    kit.floor({-14, -40}, {14, -16}, groundFloor, Surface::FloorTile);
    kit.inlay({-13.5f, -39.5f}, {13.5f, -16.5f}, groundFloor, Surface::Linoleum, 0.8f);
    // The secret: a gap in the west wall behind the folding screen leads to the pharmacy.
    kit.wall(g(-14, -40), g(-14, -16), storey, Surface::Paint, {{3.5f, 1.4f, 2.4f}});
    for (const float x : {-7.0f, 7.0f}) {
        for (const float z : {-34.0f, -22.0f})
            kit.pillar(g(x, z), storey, Surface::Concrete, 0.9f);
    }
    // Reception to the west of the way in; waiting seats to the east.
    furniture(kit, Furniture::ReceptionDesk, g(-10, -24), 90);
    furniture(kit, Furniture::Cabinet, g(-13.1f, -20), 90);
    furniture(kit, Furniture::Cabinet, g(-13.1f, -28), 90);
    furniture(kit, Furniture::Screen, g(-12.6f, -36.3f), 70);
    for (const float z : {-30.0f, -26.0f})
        furniture(kit, Furniture::Chairs, g(10.5f, z), -90);
    furniture(kit, Furniture::Chairs, g(12.6f, -34), -90);
    furniture(kit, Furniture::Stretcher, g(4, -20), 20);
    furniture(kit, Furniture::Trolley, g(-4.5f, -18), 10);
    kit.rubble(g(9, -18.5f), 1.6f, 7, 23);
    kit.rubble(g(-3, -38), 1.2f, 5, 24);
    for (const float z : {-36.0f, -29.0f, -22.0f}) {
        groundLamp(kit, -4, z, z == -29 ? Tube::Flickering : Tube::Steady, 90);
        groundLamp(kit, 4, z, z == -22 ? Tube::Dead : Tube::Steady, 90);
    }
    groundLamp(kit, -10, -31, Tube::Flickering);
    groundLamp(kit, 10, -20);
    // Over the way on: the lift to the east, the wards to the north.
    sign(kit, Sign::Lift, g(13.3f, -19.8f) + Vec3{0, 2.6f, 0}, -90, 0.8f);
    sign(kit, Sign::Way, g(0, -16.6f) + Vec3{0, 3, 0}, 180, 0.6f);
    kit.air(Air::Toz, g(0, -26) + Vec3{0, 1.5f, 0});
}

/// The hidden pharmacy west of the lobby, its shelves stripped.
void pharmacy(LevelKit& kit)
{
    kit.floor({-24, -40}, {-14, -30}, groundFloor, Surface::FloorTile);
    kit.wall(g(-24.5f, -30), g(-14, -30), storey, Surface::Tile);
    kit.wall(g(-24, -40), g(-24, -30), storey, Surface::Tile);
    for (const float z : {-38.4f, -36.0f, -33.6f})
        furniture(kit, Furniture::Cabinet, g(-23.1f, z), 90);
    furniture(kit, Furniture::Trolley, g(-17, -31.2f), 180);
    groundLamp(kit, -19, -35, Tube::Flickering);
    kit.block(g(-19, -38.8f), {5, 0.9f, 1.2f}, Surface::Steel);
}

/// The triage hall: bays of beds and stretchers between screens, the nurses' station in the
/// middle.
void triage(LevelKit& kit)
{
    kit.floor({-26, -16}, {14, 14}, groundFloor, Surface::Linoleum);
    kit.inlay({-25.5f, -15.5f}, {13.5f, 13.5f}, groundFloor, Surface::FloorTile, 0.6f);
    // The lobby's north wall, running on along the service corridor's south end.
    kit.wall(g(-36, -16), g(14, -16), storey, Surface::Tile, {{36, 5, 3.2f}});
    kit.wall(g(-26, -16), g(-26, 14), storey, Surface::Tile, {{16, 4, 3.2f}});
    // The north wall, on to the plant room's door and beyond it to the service corridor.
    kit.wall(g(-36, 14), g(14, 14), storey, Surface::Tile, {{5, 4, 3.2f}});
    for (const float x : {-14.0f, 2.0f}) {
        for (const float z : {-6.0f, 4.0f})
            kit.pillar(g(x, z), storey, Surface::Concrete, 0.9f);
    }
    // Bays along the west and east walls.
    for (const float z : {-11.0f, -5.0f, 7.0f}) {
        furniture(kit, Furniture::Bed, g(-23.6f, z), 90);
        furniture(kit, Furniture::Screen, g(-21.4f, z + 2.6f), 90);
    }
    for (const float z : {-11.0f, -1.0f, 9.0f}) {
        furniture(kit, Furniture::Bed, g(11.6f, z), -90);
        furniture(kit, Furniture::Screen, g(9.4f, z - 2.6f), -90);
    }
    // The nurses' station: a ring of counters round a desk.
    furniture(kit, Furniture::ReceptionDesk, g(-6, 4), 0);
    furniture(kit, Furniture::ReceptionDesk, g(-6, 10.5f), 180);
    furniture(kit, Furniture::Cabinet, g(-3.5f, 12.9f), 180);
    furniture(kit, Furniture::Trolley, g(-10, 7), 90);
    furniture(kit, Furniture::Stretcher, g(-14, 10), 15);
    kit.rubble(g(6, -12), 1.8f, 8, 25);
    kit.rubble(g(-18, 11), 1.5f, 6, 26);
    for (const float x : {-20.0f, -8.0f, 4.0f}) {
        for (const float z : {-10.0f, 0.0f, 9.0f}) {
            const bool broken = (x == 4 && z == 0) || (x == -20 && z == 9);
            groundLamp(kit, x, z, broken ? Tube::Flickering : Tube::Steady);
        }
    }
    // The power is to the west: bolts and arrows lead to the service corridor.
    sign(kit, Sign::Power, g(-25.4f, 4.2f) + Vec3{0, 1.9f, 0}, 90, 0.7f);
    sign(kit, Sign::PowerLeft, g(-6, -15.4f) + Vec3{0, 2.6f, 0}, 0, 0.7f);
    sign(kit, Sign::Lift, g(13.4f, 1.2f) + Vec3{0, 2.6f, 0}, -90, 0.7f);
    kit.air(Air::Toz, g(-6, -4) + Vec3{0, 1.5f, 0});
    kit.noise(Noise::Damla, g(-20, -12) + Vec3{0, 2, 0}, 0.25f, 10);
}

/// The service corridor along the west side, and the plant room at its north end where the fuse
/// lies.
void serviceWing(LevelKit& kit)
{
    kit.floor({-36, -16}, {-26, 14}, groundFloor, Surface::Linoleum);
    for (const float z : {-10.0f, 0.0f, 10.0f})
        groundLamp(kit, -31, z, z == 0 ? Tube::Flickering : Tube::Steady, 90);
    furniture(kit, Furniture::Trolley, g(-34.5f, -6), 90);
    furniture(kit, Furniture::Stretcher, g(-34.3f, 4), 5);
    furniture(kit, Furniture::Cabinet, g(-35, -13), 90);
    kit.rubble(g(-29, 8), 1.2f, 5, 27);
    sign(kit, Sign::Power, g(-31, 13.4f) + Vec3{0, 3, 0}, 180, 0.7f);
    sign(kit, Sign::PowerRight, g(-35.4f, -2) + Vec3{0, 1.9f, 0}, 90, 0.7f);

    kit.floor({-36, 14}, {-14, 34}, groundFloor, Surface::Concrete);
    kit.wall(g(-14, 14), g(-14, 34.5f), storey, Surface::Concrete);
    kit.wall(g(-36, 34), g(-14, 34), storey, Surface::Concrete);
    furniture(kit, Furniture::Generator, g(-25, 26), 0);
    furniture(kit, Furniture::Generator, g(-25, 20.5f), 180);
    furniture(kit, Furniture::Switchboard, g(-19, 33.2f), 180);
    furniture(kit, Furniture::Switchboard, g(-35.2f, 27), 90);
    furniture(kit, Furniture::Cabinet, g(-15, 17), -90);
    kit.block(g(-16, 29), {2.4f, 1.2f, 1.6f}, Surface::Steel);
    kit.block(g(-33, 17.5f), {2, 1.4f, 2}, Surface::Steel);
    kit.rubble(g(-30, 31), 1.8f, 8, 28);
    for (const float x : {-31.0f, -19.0f})
        for (const float z : {19.0f, 29.0f})
            groundLamp(kit, x, z, x < -25 && z > 25 ? Tube::Flickering : Tube::Steady);
    sign(kit, Sign::Power, g(-19, 33.4f) + Vec3{0, 2.6f, 0}, 180, 0.9f);
    kit.air(Air::Buhar, g(-25, 23.3f) + Vec3{0, 0.05f, 0});
    kit.noise(Noise::Jenerator, g(-25, 23) + Vec3{0, 1.5f, 0}, 0.3f, 16);
}

/// The east corridor from the lobby and the triage hall to the lift hall, and the hall with its
/// two quarantine wards.
void liftHall(LevelKit& kit)
{
    kit.floor({14, -24}, {20, 8}, groundFloor, Surface::Linoleum);
    kit.wall(g(14, -40), g(14, 24), storey, Surface::Paint, {{18, 4, 3.2f}, {44, 4, 3.2f}});
    kit.wall(g(20, -24.5f), g(20, 8), storey, Surface::Paint);
    kit.wall(g(14, -24), g(20.5f, -24), storey, Surface::Paint);
    for (const float z : {-18.0f, -6.0f, 4.0f})
        groundLamp(kit, 17, z, z == -6 ? Tube::Flickering : Tube::Steady);
    furniture(kit, Furniture::Chairs, g(19, -12), -90);
    kit.noise(Noise::Floresan, g(17, -6) + Vec3{0, 3.2f, 0}, 0.2f, 8);

    kit.floor({14, 8}, {34, 24}, groundFloor, Surface::Linoleum);
    kit.wall(g(14, 8), g(34, 8), storey, Surface::Paint, {{3, 5, 3.2f}});
    kit.wall(g(14, 24), g(34, 24), storey, Surface::Tile,
             {{4, wardDoor, wardDoorHeight}, {16, wardDoor, wardDoorHeight}});
    for (const float x : {16.5f, 31.5f})
        kit.pillar(g(x, 16), storey, Surface::Concrete, 0.8f);
    furniture(kit, Furniture::Chairs, g(31, 10), 0);
    furniture(kit, Furniture::Stretcher, g(16, 20), 100);
    groundLamp(kit, 18, 12);
    groundLamp(kit, 31, 20, Tube::Flickering);
    groundLamp(kit, 25, 21.5f);
    groundLamp(kit, 25, 9.5f);
    sign(kit, Sign::Lift, g(20, 8.6f) + Vec3{0, 2.8f, 0}, 0, 0.8f);
    for (const float x : {18.0f, 30.0f})
        sign(kit, Sign::Quarantine, g(x - 3.2f, 23.4f) + Vec3{0, 2.4f, 0}, 180, 0.5f);

    // The wards stand in the two gaps of the hall's north wall; round them, closed stores.
    for (const float x0 : {14.0f, 26.0f}) {
        for (const float side : {x0, x0 + 8})
            kit.wall(g(side, 24), g(side, 32.5f), storey, Surface::Tile);
    }
    kit.wall(g(14, 32), g(34, 32), storey, Surface::Tile);
}

/// The lift's landing, the corridor and the rooms off it.
void upperFloorRooms(LevelKit& kit)
{
    // The landing, round the shaft.
    kit.wall(u(14, 8), u(14, 24.5f), storey, Surface::Paint);
    kit.wall(u(14, 24), u(34, 24), storey, Surface::Paint);
    kit.wall(u(10.5f, 8), u(34, 8), storey, Surface::Paint, {{6.5f, 5, 3.2f}});
    for (const float x : {17.0f, 31.0f})
        upperLamp(kit, x, 16);
    upperLamp(kit, 25, 21.5f, Tube::Flickering);
    sign(kit, Sign::Way, u(17, 8.6f) + Vec3{0, 2.8f, 0}, 0, 0.6f);

    // The corridor, the length of the building.
    kit.inlay({-26, 0.5f}, {34, 7.5f}, upperFloor, Surface::FloorTile, 0.5f);
    kit.wall(
        u(-26.5f, 0), u(34, 0), storey, Surface::Paint,
        {{8.5f, wardDoor, wardDoorHeight}, {26.5f, 4, 3.2f}, {46.5f, wardDoor, wardDoorHeight}});
    for (float x = -22; x <= 30; x += 7)
        upperLamp(kit, x, 4, x == -1 || x == 20 ? Tube::Flickering : Tube::Steady, 90);
    furniture(kit, Furniture::Stretcher, u(28, 6.6f), 80);
    furniture(kit, Furniture::Chairs, u(6, 7.2f), 180);
    furniture(kit, Furniture::Trolley, u(-14, 7.1f), 180);
    kit.rubble(u(12, 2), 1.4f, 6, 29);
    for (const float x : {-18.0f, 20.0f})
        sign(kit, Sign::Quarantine, u(x - 3.2f, 0.6f) + Vec3{0, 2.4f, 0}, 0, 0.5f);

    // Two wards stand in the corridor's south wall, in closed stores.
    for (const float x0 : {-22.0f, 16.0f}) {
        for (const float side : {x0, x0 + 8})
            kit.wall(u(side, -8), u(side, 0), storey, Surface::Tile);
        kit.wall(u(x0 - 0.5f, -8), u(x0 + 8.5f, -8), storey, Surface::Tile);
    }

    // Intensive care: beds in a row under the monitors.
    kit.wall(u(-10, -12.5f), u(-10, 0), storey, Surface::Tile);
    kit.wall(u(10, -12.5f), u(10, 0), storey, Surface::Tile);
    kit.wall(u(-10, -12), u(10, -12), storey, Surface::Tile);
    for (const float x : {-7.0f, -2.5f, 2.5f, 7.0f})
        furniture(kit, Furniture::Bed, u(x, -9.8f), 0);
    furniture(kit, Furniture::Screen, u(-4.8f, -7), 0);
    furniture(kit, Furniture::Trolley, u(4.8f, -6.8f), 0);
    for (const float x : {-5.0f, 5.0f})
        upperLamp(kit, x, -6);
    kit.noise(Noise::Monitor, u(-2.5f, -10.5f) + Vec3{0, 1.2f, 0}, 0.25f, 9);

    // The operating theatre at the west end: tiled, steel, lit hard over its tables.
    kit.wall(u(-36, -8), u(-26, -8), storey, Surface::Tile);
    kit.wall(u(-36, 20), u(-26, 20), storey, Surface::Tile);
    furniture(kit, Furniture::OperatingTable, u(-31, 10));
    furniture(kit, Furniture::OperatingTable, u(-31, 0));
    furniture(kit, Furniture::Trolley, u(-33, 10), 90);
    furniture(kit, Furniture::Cabinet, u(-35.1f, -4), 90);
    furniture(kit, Furniture::Cabinet, u(-35.1f, 16), 90);
    furniture(kit, Furniture::Screen, u(-28.5f, 15), -60);
    for (const float z : {0.0f, 10.0f})
        upperLamp(kit, -31, z);
    upperLamp(kit, -31, -5, Tube::Flickering);
    kit.rubble(u(-29, 18), 1.2f, 5, 30);

    ceiling(kit, {{14.5f, 8.5f}, {33.5f, 23.5f}}, upperCeiling);
    ceiling(kit, {{-35.5f, -12.5f}, {33.5f, 7.5f}}, upperCeiling);
    ceiling(kit, {{-35.5f, 7.5f}, {-26.5f, 20.5f}}, upperCeiling);
}

/// The roofless atrium where the mutant waits: its roof fell in, and the night shows through the
/// beams that are left.
void atrium(LevelKit& kit)
{
    // The west wall is also the theatre's east one, with the theatre's door off the corridor.
    kit.wall(u(-26, -8), u(-26, 42), atriumWall, Surface::Tile, {{12, 4, 3.2f}});
    kit.wall(u(10, 8), u(10, 42), atriumWall, Surface::Tile);
    // The arena gate's opening, left for the gate and its frame.
    kit.wall(u(-26, 8), u(10.5f, 8), atriumWall, Surface::Tile, {{18, gateWidth, gateHeight}});
    kit.inlay({-25.5f, 8.5f}, {9.5f, 41.5f}, upperFloor, Surface::Concrete, 1.2f);
    for (const float x : {-19.0f, 3.0f}) {
        for (const float z : {16.0f, 34.0f})
            kit.pillar(u(x, z), atriumWall - 0.5f, Surface::Concrete, 1.1f);
    }
    // Fallen roof: beams across the top, rubble and slabs on the floor for cover.
    for (const float z : {16.0f, 34.0f})
        kit.block({-8, outerHeight - 1.4f, z}, {22, 0.7f, 0.7f}, Surface::Concrete);
    kit.block(u(-15, 25), {3.2f, 1.1f, 1.8f}, Surface::Concrete, 25);
    kit.block(u(0, 21), {2.6f, 0.9f, 2.2f}, Surface::Concrete, -15);
    kit.block(u(-2, 38), {4, 1.2f, 1.4f}, Surface::Concrete, 8);
    kit.rubble(u(-20, 38), 2.2f, 10, 31);
    kit.rubble(u(5, 12), 1.8f, 8, 32);
    kit.rubble(u(-12, 13), 1.4f, 6, 33);
    furniture(kit, Furniture::Bed, u(6, 30), 40);
    furniture(kit, Furniture::Stretcher, u(-22, 20), -30);
    furniture(kit, Furniture::Planter, u(-23.5f, 30), 90);
    // Floodlights on the pillars, the sodium amber of a yard at night: the one warm light of the
    // hospital, so that the mutant stands apart from its cold walls and the exit's green glow at
    // the north. High on the pillars they would be the first lamps that the nearest ten leave out.
    kit.keepLit("Projektor");
    for (const float x : {-19.0f, 3.0f}) {
        for (const float z : {16.0f, 34.0f}) {
            const Ref<Object> flood = Object::create("Projektor", kit.root());
            flood->setPosition(u(x + (x < 0 ? 1.2f : -1.2f), z) + Vec3{0, 4.5f, 0});
            addPointLight(flood, {1.0f, 0.62f, 0.32f}, 6, 16);
        }
    }
    kit.air(Air::Toz, u(-8, 24) + Vec3{0, 2, 0});
    kit.noise(Noise::UzakInleme, u(-8, 24) + Vec3{0, 5, 0}, 0.3f, 30);
}

}  // namespace

namespace hastane {

void buildPlan(LevelKit& kit)
{
    kit.underlay(700, Surface::Asphalt);
    forecourt(kit);
    skyline(kit);
    shell(kit);
    lobby(kit);
    pharmacy(kit);
    triage(kit);
    serviceWing(kit);
    liftHall(kit);
    upperFloorRooms(kit);
    atrium(kit);
}

}  // namespace hastane
