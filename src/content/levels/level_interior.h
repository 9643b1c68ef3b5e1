/// The level kit's indoor pieces: storeys over storeys, suspended ceilings with their tube
/// lights, furniture, lit signs, street lamps and a city's towers on the skyline. Any level that
/// is built indoors uses them beside `LevelKit`, in the same world coordinates.
#pragma once

#include "content/levels/level_kit.h"

#include <vector>

namespace level {

/// A rectangle of the ground plan, from `min` to `max` (x, z).
struct Area {
    Vec2 min;
    Vec2 max;
};

/// A storey's floor over the rooms below: walked on at `top`, with a suspended ceiling under it
/// whose face is at `top` − `depth`. What `holes` cover is left open, for a shaft or a well.
void slab(LevelKit& kit, Area area, float top, Surface floor, std::vector<Area> holes = {},
          float depth = 0.9f, Surface ceiling = Surface::CeilingPanel);

/// A ceiling with nothing above it: a roof seen from inside, its face at `underside`.
void ceiling(LevelKit& kit, Area area, float underside, Surface surface = Surface::CeilingPanel);

/// How a tube light burns.
enum class Tube {
    Steady,
    Flickering,  ///< Wavers and now and then drops out.
    Dead,        ///< Dark: the fitting hangs there, unlit.
};

/// The cold white-green of old fluorescent tubes.
constexpr Color tubeLight{0.78f, 1, 0.9f};

/// A fitting of two tubes hanging under a ceiling, its top at `at`, turned by `yaw`.
void ceilingLamp(LevelKit& kit, Vec3 at, Tube tube = Tube::Steady, Color light = tubeLight,
                 float yaw = 0);

/// A tall lamp post over a road or a forecourt, with a sodium light.
void streetLamp(LevelKit& kit, Vec3 base, float yaw = 0);

enum class Furniture {
    Bed,             ///< A ward's bed on castors, its back raised, 2.1 m long along z.
    Stretcher,       ///< A wheeled trolley bed whose pad is 0.55 m up.
    ReceptionDesk,   ///< A counter 4 m wide with a desk behind it: cover.
    Chairs,          ///< Three waiting-room seats on one rail.
    Cabinet,         ///< A tall steel locker.
    Screen,          ///< A folding screen of cloth on a steel frame, 2.4 m wide.
    Trolley,         ///< A low cart of drawers.
    Generator,       ///< A plant room's generator: a steel housing 3 m long, 2 m high.
    Switchboard,     ///< A wall of fuse cabinets with dead lamps.
    Bollard,         ///< A concrete post at the kerb.
    Planter,         ///< A concrete trough with a dead shrub.
    OperatingTable,  ///< A padded table on a column, 2 m long along z, its lamp hung over it.
};

void furniture(LevelKit& kit, Furniture kind, Vec3 base, float yaw = 0);

/// What a sign shows. Pictures, not words, so that a sign reads in every language.
enum class Sign {
    Hospital,    ///< The red cross.
    Emergency,   ///< A white cross on green.
    Power,       ///< A lightning bolt.
    PowerLeft,   ///< An arrow to the power, pointing left as one faces the sign.
    PowerRight,  ///< An arrow to the power, pointing right.
    Lift,        ///< Up and down.
    Quarantine,  ///< Hazard stripes.
    Way,         ///< A green arrow pointing right.
};

/// A lit sign on a steel backing, its face centred on `centre` and facing `yaw`, `size` wide and
/// high. It casts a little light of its own in front of it.
void sign(LevelKit& kit, Sign kind, Vec3 centre, float yaw, float size = 1);

/// A tower block of the city outside, standing on `base`, its lit windows seen from afar.
void tower(LevelKit& kit, Vec3 base, Vec3 size, float yaw = 0);

}  // namespace level
