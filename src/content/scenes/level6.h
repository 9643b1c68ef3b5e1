/// Chapter six, "Level6": the city under the court of time. The player sits in a diner when a
/// craft crashes in the street outside; the keepers of time pour in and one holds the player on
/// a chain. With the hook torn out and turned into a weapon, the way runs east down the main
/// street to the crossroads, north to the subway's mouth, under the blocked avenue through the
/// tunnel, up into the park and on to the clock-tower square, where the judge of time waits.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/object.h"

#include <initializer_list>
#include <string_view>

namespace level {
class LevelKit;
}
enum class BekciTuru;
class BolgeTetik;

void buildLevel6();

namespace sehir {

/// The city's bounds on the ground, x and z.
constexpr Vec2 cityMin{-72.5f, -6.5f};
constexpr Vec2 cityMax{207.5f, 273.5f};

/// The diner: its floor's corners, the street side toward +z. Its resume point lies west of
/// x 26, so a checkpoint there plays the first waves again.
constexpr Vec2 dinerMin{0, 0};
constexpr Vec2 dinerMax{18, 12};
/// The diner's street front, on z `dinerMax.y`: two windows over a sill and a door, each a span
/// along x, open up to `dinerOpeningHead`. The plan builds the shell round the footprint (its
/// walls, its floor with its top at y 0, the front with its sign, the storeys above from y 4.5);
/// the panes, what stands inside and its ceiling are the diner's own.
constexpr Vec2 dinerWindows[] = {{1, 7.5f}, {8.5f, 14}};
constexpr Vec2 dinerDoor{15, 17};
constexpr float dinerWindowSill = 0.9f;
constexpr float dinerOpeningHead = 3;
/// Where the craft comes down, in the street before the diner's windows.
constexpr Vec3 crashSite{9, 0, 22};
/// The main street runs east along z from the diner to the crossroads.
constexpr float mainStreetZ = 20;
constexpr float mainStreetHalfWidth = 7;
constexpr Vec3 crossroads{118, 0, 20};
/// The avenue north from the crossroads is blocked past the subway's mouth: the way goes under.
constexpr Vec3 subwayEntrance{118, 0, 82};
constexpr Vec3 subwayExit{118, -5.8f, 124};
constexpr float subwayBlockZ = 82;
/// The subway's hall under the avenue, x and z, its stairs' wells within it: the only ground that
/// lies below the street.
constexpr Vec2 subwayMin{104, 84};
constexpr Vec2 subwayMax{132, 139.6f};
constexpr Vec3 parkCentre{122, 0, 160};
/// The mouth of the clock-tower square, its checkpoint and its middle.
constexpr Vec3 squareMouth{125, 0, 193};
constexpr Vec3 squareCheckpoint{125, 1, 205};
constexpr Vec3 squareCentre{125, 0, 226};
constexpr Vec2 squareSize{70, 72};

/// The city's zones, in the order of the way: each holds its keepers back until the player walks
/// into its box. The last holds the square's guards before its gate, which opens once they are
/// beaten.
struct Zone {
    std::string_view name;  ///< Its object is "L6_Bolgeler/Bolge_" followed by this.
    Vec3 centre;            ///< The middle of its box's floor.
    Vec3 size;
    std::string_view message;  ///< The Turkish key shown as it opens; empty shows none.
};
inline constexpr Zone zones[] = {
    {"AnaCadde", {46, 0, mainStreetZ}, {6, 4, 16}, "ANA CADDE"},
    {"CaddeSonu", {84, 0, mainStreetZ}, {6, 4, 16}, ""},
    {"Kavsak", {106, 0, mainStreetZ}, {6, 4, 16}, "KAVŞAK"},
    {"Bulvar", {crossroads.x, 0, 44}, {16, 4, 6}, ""},
    // At the foot of the entrance's stairs, across the platform.
    {"Metro", {112.25f, subwayExit.y, 95}, {16.5f, 4, 4}, "METRO"},
    {"Park", {subwayExit.x, 0, 140}, {16, 5, 8}, "PARK"},
    {"Meydan", {squareMouth.x, 0, 177}, {24, 5, 6}, "SAAT KULESİ MEYDANI"},
};
/// The zone of the square's guards, for the gate that waits on them.
inline constexpr const Zone& squareGuardZone = zones[std::size(zones) - 1];

/// A zone trigger whose box stands on `zone.centre`, revealing `groups` when the player walks in.
Ref<Object> addZone(const Zone& zone, std::vector<Ref<Object>> groups);
/// A group of keepers in an arc of `radius` round `centre`, all facing `facing` (a point), under
/// a new root named `name` that is left inactive: a wave for a script or a zone to show.
Ref<Object> keeperWave(std::string name, Vec3 centre, std::initializer_list<BekciTuru> kinds,
                       Vec3 facing, float radius = 3);
/// Whether the zone of that name has opened and all its keepers are dead: for the bot's route.
bool zoneCleared(std::string_view name);
/// The trigger of the square's guards, once the fights are built: the gate opens when it is
/// cleared. Empty in a level started past it.
Ref<BolgeTetik> squareGuards();

/// The streets, the buildings, the subway and the park: everything but the diner's inside and
/// the square. In `level6_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// The diner, its cinematic's objects, the crash and the chapter's opening script. In
/// `level6_diner.cpp`.
void buildDiner(level::LevelKit& kit);
/// The zones of the city, their keepers and waves, the guide and the route. In
/// `level6_fights.cpp`.
void buildFights(level::LevelKit& kit);
/// The clock-tower square, its guards, the judge of time and the exit portal. In
/// `level6_square.cpp`.
void buildSquare(level::LevelKit& kit);

}  // namespace sehir
