/// The level kit's village pieces: timber houses under curved tiled roofs, paper lanterns, stone
/// lanterns, torii gates and bamboo. Any level uses them beside `LevelKit`, in the same world
/// coordinates; all stand on the floor at their base. A yaw of 0 faces a piece's front to +z.
#pragma once

#include "content/levels/level_kit.h"

namespace level {

/// A one-storey house of timber posts and lime plaster on a stone plinth, `width` along its front
/// and `depth` back, under a tiled roof that curves down to wide eaves. The front has a sliding
/// door and a lit paper window either side of it. Solid to its walls, not to its eaves.
void timberHouse(LevelKit& kit, Vec3 base, float yaw, float width = 7, float depth = 5);

/// The colours of paper lanterns.
enum class Lantern {
    Red,    ///< Red paper with a black band: a street's lanterns.
    White,  ///< Pale paper: a shrine's.
};

/// A paper lantern hanging at `at` (its middle), lit from within: the light that the village's
/// lanes are walked by. Its flame wavers.
void paperLantern(LevelKit& kit, Vec3 at, Lantern kind = Lantern::Red);

/// A post with an arm that holds a paper lantern over a lane, standing on `base`, its arm reaching
/// along `yaw`.
void lanternPost(LevelKit& kit, Vec3 base, float yaw, Lantern kind = Lantern::Red);

/// A stone lantern of a shrine: a footed post, a fire box with its light, a roof and a finial,
/// about 2 m high. Solid.
void stoneLantern(LevelKit& kit, Vec3 base, float yaw = 0);

/// A torii of vermilion lacquer on `base`, its opening `width` wide and its lintel `height` up,
/// facing `yaw`: pillars on black feet, a tie beam, and the top beam curving up at its ends. Only
/// the pillars are solid.
void torii(LevelKit& kit, Vec3 base, float yaw, float width = 4, float height = 4.6f);

/// A clump of bamboo culms, 5 to 8 m tall, leaning a little, in a patch `radius` across round
/// `base`; `seed` places them. Solid round the clump's middle.
void bambooClump(LevelKit& kit, Vec3 base, float radius, int seed);

/// A village well: a ring of stone round dark water, under a little roof on two posts. Solid.
void well(LevelKit& kit, Vec3 base);

/// A practice post of a sword school's yard: a stake bound in straw at chest height, on a
/// wooden foot, about 1.7 m high. Solid.
void practicePost(LevelKit& kit, Vec3 base, float yaw = 0);

/// A fence of bamboo from `from` to `to` on the ground, `height` high: posts every 2 m or so and
/// three rails of culms lashed to them. Solid along its length.
void bambooFence(LevelKit& kit, Vec3 from, Vec3 to, float height = 1.3f);

/// A rack of wooden practice swords against a wall, its back to `yaw`'s −z side. Solid.
void swordRack(LevelKit& kit, Vec3 base, float yaw = 0);

}  // namespace level
