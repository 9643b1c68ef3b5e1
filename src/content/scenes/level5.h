/// Chapter five, "Level5": the heart of hell. From the great door of its mouth the way runs north
/// over cracked obsidian between lakes of lava, past four chain posts that hold the gate of the
/// throne room, through the gate and the throne room's door to the arena before the king's throne.
/// When he falls hell collapses, and the player runs back the whole way to the mouth before the
/// countdown ends.
#pragma once

#include "platform/core/math.h"

namespace level {
class LevelKit;
}

void buildLevel5();

namespace cehennem {

constexpr Vec3 start{0, 0.05f, 4};
/// The great door of hell's mouth, and the exit behind it.
constexpr Vec3 mouthDoor{0, 0, -4.5f};
/// The chain gate, across the way into the throne room's passage.
constexpr Vec3 gateBase{0, 0, 128};
/// The throne room's door: enemies at or beyond this z are inside. Its checkpoint, 6 m in, lies
/// just beyond the reach at which the king wakes.
constexpr float throneRoomZ = 141;
constexpr Vec3 throneDoor{0, 0, 141.4f};
/// The middle of the arena before the throne, on its floor.
constexpr Vec3 arenaCentre{0, 0, 162};
constexpr float arenaWakeRadius = 14;
constexpr float arenaSupplyRadius = 13;
/// The king of hell's throne, its front to −z.
constexpr Vec3 throneAt{0, 0, 176.4f};

/// The floor plan: the mouth, the lava fields, the posts' grounds, the passage, the throne room,
/// the sky, the cliffs round it all. In `level5_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// The fights, the chain posts and their gate, the throne room's door, the arena, the king, the
/// collapse and the way back, and the route. In `level5_fights.cpp`.
void buildFights(level::LevelKit& kit);

}  // namespace cehennem
