/// The level kit's city pieces: streets with kerbs, pavements and road markings, crossroads with
/// zebra crossings, buildings of several storeys with shop fronts and their signs, street lamps,
/// cars, barriers, a subway's stairs, tunnel walls, platform and train, a park's trees, benches,
/// hedges and fountain. Any level uses them beside
/// `LevelKit`, in the same world coordinates; all stand on the floor at their base. A yaw of 0
/// faces a piece's front to +z.
#pragma once

#include "content/levels/level_kit.h"

#include <string>
#include <string_view>

namespace level {

/// Dusk over a walled yard of the city, its trials' ground: the night city's sky, cool blue shade
/// and fog, and a low warm sun. The chapter's streets have a dusk of their own.
inline constexpr Atmosphere yardDusk{
    .sky = "Gok/GeceSehir",
    .fog = {0.2f, 0.24f, 0.3f},
    .fogDensity = 0.012f,
    .ambientSky = {0.45f, 0.52f, 0.62f},
    .ambientEquator = {0.34f, 0.36f, 0.4f},
    .ambientGround = {0.16f, 0.16f, 0.17f},
    .sun = {1, 0.86f, 0.7f},
    .sunIntensity = 0.8f,
    .sunAngles = {30, 150, 0},
};

/// How wide a street's parts are.
struct StreetWidths {
    float road = 11;     ///< The carriageway, kerb to kerb.
    float pavement = 3;  ///< Each side's pavement, from the kerb to the buildings.
};

/// A straight street from `from` to `to` along its middle: the carriageway, a dashed line down its
/// middle and solid lines along its edges, kerbs and pavements either side. Walkable; a kerb is a
/// step. Give it only what lies between crossroads: `junction` lays the rest.
void street(LevelKit& kit, Vec3 from, Vec3 to, StreetWidths widths = {});

/// Which arms of a junction have a street.
struct Arms {
    bool north = true, south = true, east = true, west = true;
};

/// The square where streets meet, on `centre`: tarmac, a zebra crossing over each arm, and the
/// pavement's corners round it, with a kerb. A missing arm is closed by pavement.
void junction(LevelKit& kit, Vec3 centre, StreetWidths widths = {}, Arms arms = {});

/// A sign over a shop, with its name lit: "SİMİT", "BÜFE", "KÜTÜPHANE", "SİNEMA".
struct Shop {
    std::string_view sign;
    Color glow{1, 0.75f, 0.35f};  ///< Its letters' and its window's light.
};

/// A building on `base` (the middle of its front's foot), its front to `yaw`: `width` along its
/// front, `depth` back and `storeys` of 3.5 m over a ground floor of 4.5 m. Its faces are windows
/// in storeys under a cornice and a parapet, tinted by `seed`; the ground floor is a shop front
/// with its sign where `shop` is given, else a plinth of render with a door. Solid.
void building(LevelKit& kit, Vec3 base, float yaw, float width, float depth, int storeys, int seed,
              const Shop* shop = nullptr);

/// The storeys of a building over a ground floor that someone else builds: its floor at `floorY`
/// upward, `width` by `depth` round `centre`, with the cornice. Solid.
void upperStoreys(LevelKit& kit, Vec3 centre, float floorY, float width, float depth, int storeys,
                  int seed);

/// A shop's sign on a board, lit, its middle at `at`, read facing `yaw`, about `height` high.
void shopSign(LevelKit& kit, Vec3 at, float yaw, const Shop& shop, float height = 0.9f);

/// A street lamp on a pavement, 6 m high, its arm and light reaching over the road along `yaw`.
void streetLamp(LevelKit& kit, Vec3 base, float yaw, Color light = {1, 0.78f, 0.5f});

/// A car, 4.3 m long, facing `yaw`; `seed` picks its paint, `wrecked` leaves it burnt, tilted and
/// its glass gone. Solid.
void car(LevelKit& kit, Vec3 base, float yaw, int seed, bool wrecked = false);
/// The same car, whole, as an object of its own under `parent` that a script may move or throw:
/// not batched with the scenery, solid, and carved out of the paths. Its pivot lies `pivot` above
/// the ground, at its middle; a car 1.5 m high that is rolled onto its roof about it and raised
/// by 0.9 m lands on the roof with a pivot of 0.3.
Ref<Object> looseCar(std::string name, Vec3 base, float yaw, int seed, Ref<Object> parent,
                     float pivot = 0.3f);

/// A row of concrete road barriers from `from` to `to`, 1.1 m high, with red and white bands.
/// Solid; too high to step over.
void barrier(LevelKit& kit, Vec3 from, Vec3 to);

/// A barricade that closes a street from `from` to `to`: barriers with wrecked cars piled against
/// them, taller than a jump. Solid.
void barricade(LevelKit& kit, Vec3 from, Vec3 to, int seed);

/// The head of a subway's stairs, on the street at `top` (the middle of the top step's edge),
/// going down along `yaw` for `run` metres: the railings round its well, a lit sign "METRO" and
/// its canopy. The steps and the walls of the well are the level's own.
void subwayHead(LevelKit& kit, Vec3 top, float yaw, float width, float run);

/// A bright strip along the nosing of each step of the kit's `stairs` from `bottom` up to `top`,
/// `width` wide, as on a station's stairs, so that the steps read going down into the dark.
void stepEdges(LevelKit& kit, Vec3 bottom, Vec3 top, float width);

/// A subway train standing from `from` to `to` on its rails, its cars lit inside. Solid.
void subwayTrain(LevelKit& kit, Vec3 from, Vec3 to);

/// The rails of a track from `from` to `to`, on sleepers in a bed of ballast.
void rails(LevelKit& kit, Vec3 from, Vec3 to);

/// A lamp on a tunnel's ceiling at `at`, its tube shining down.
void tunnelLamp(LevelKit& kit, Vec3 at, float yaw, Color light = {0.75f, 0.95f, 1});

/// A broad-leaved tree, 6 to 9 m tall; `seed` grows another. Solid round its trunk.
void parkTree(LevelKit& kit, Vec3 base, int seed);

/// A park bench facing `yaw`.
void bench(LevelKit& kit, Vec3 base, float yaw);

/// A clipped hedge from `from` to `to`, 1.4 m high. Solid.
void hedge(LevelKit& kit, Vec3 from, Vec3 to);

/// A fountain: a stone basin of `radius` with water and a tiered column jetting in the middle.
/// Solid to its basin.
void fountain(LevelKit& kit, Vec3 base, float radius = 4);

}  // namespace level
