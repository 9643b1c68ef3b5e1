/// The level kit's pieces of hell: pools of lava that burn whoever steps in, obsidian rocks,
/// spires and walls, bridges that crumble into the lava, a vortex of souls that marks the way
/// from afar, drifting embers, statues of demons, the stepped dais of a great throne, the great
/// door of hell's mouth, the living sky and the demons that circle in it. A yaw of 0 faces a
/// piece's front to −z, the way one comes to it going north.
#pragma once

#include "content/levels/level_kit.h"

#include <vector>

class CehennemGokyuzu;
class KopruCokusu;
class UcanIblis;

namespace level {

/// Molten rock over the rectangle, its surface at `top`, ringed by a glowing crust. It is solid
/// underfoot, but a player who steps on it is burnt and put back on firm ground, an enemy dies in
/// it, and no enemy's way leads over it. `safe` is where the player lands when he has stood
/// nowhere safe yet.
void lavaPool(LevelKit& kit, Vec2 min, Vec2 max, float top, Vec3 safe);

/// A shard of volcanic glass standing on `base`, `height` tall, leaning a little; solid.
void obsidianSpire(LevelKit& kit, Vec3 base, float height, float yaw, int seed);
/// A broken rock of obsidian of about that size; solid.
void obsidianRock(LevelKit& kit, Vec3 base, Vec3 size, int seed);
/// A wall of obsidian with a seam of embers along its foot and studs of glass along its top.
void obsidianWall(LevelKit& kit, Vec3 from, Vec3 to, float height,
                  std::vector<Opening> openings = {});

/// An obsidian slab of `size` spanning lava, its middle at `position`, that gives way under the
/// player and falls into it. Keep its top 0.2 m or more over the lava, clear of the burn, and
/// within a step of the ground.
Ref<KopruCokusu> crumblingBridge(LevelKit& kit, Vec3 position, float yaw, Vec3 size);

/// A funnel of souls turning over a rune on the ground at `base`, `height` tall and lit red: it
/// marks a place from anywhere in the level.
void soulVortex(LevelKit& kit, Vec3 base, float height);
/// Embers drifting up from the ground about `at`, while the camera is near.
void embers(LevelKit& kit, Vec3 at);

/// A horned demon standing on a plinth on `base`, `height` tall with it, facing `yaw`, its eyes
/// glowing: an object of its own, pivoted at its base, apart from the batched scenery.
Ref<Object> demonStatue(LevelKit& kit, Vec3 base, float yaw, float height = 5.5f);

/// The stepped dais of a great throne, its front to −z, whose top of `topSize` (x, z) lies at
/// `top` over `centre`, in four tiers each 1.6 m wider than the one above, their fronts lit
/// along their lips; braziers burn at its foot either side of the way up.
void throneDais(LevelKit& kit, Vec3 centre, Vec2 topSize, float top);

/// The great door of hell's mouth, shut: two wings that slide `width` / 2 apart into the piers,
/// and an unseen plug in the doorway that holds the way shut until the wings have gone.
struct HellDoor {
    Ref<Object> leftWing;
    Ref<Object> rightWing;
    Ref<Object> plug;  ///< "Kapi_Kor".
};
HellDoor hellDoor(LevelKit& kit, Vec3 base, float width = 4.6f, float height = 6);

/// Hell's living sky: the vortex of souls and the embers, at the world's origin.
Ref<CehennemGokyuzu> hellSky();
/// A winged demon circling high above, with its wings on the pivots "solKanat" and "sagKanat".
Ref<UcanIblis> flyingDemon(std::string name);

}  // namespace level
