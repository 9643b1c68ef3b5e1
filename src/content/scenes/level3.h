/// Chapter three, "Level3": a deserted village at night, its lanes lit by paper lanterns, under a
/// cursed temple. Its samurai wait in the lanes and the square; the cursed seal at the shrine
/// opens the temple gate, and the torii corridor leads up to it and to the courtyard where Zefran
/// waits for the duel.
#pragma once

#include "platform/core/math.h"

namespace level {
class LevelKit;
}

void buildLevel3();

namespace koy {

/// The middle of the duel's round arena, on its floor.
constexpr Vec3 arenaCentre{0, 0.12f, 170};
constexpr float arenaRadius = 12;
/// The temple gate, in the courtyard's south wall.
constexpr Vec3 gateBase{0, 0, 150};
/// The torii corridor runs north from the shrine's square to the gate.
constexpr Vec3 corridorStart{0, 0, 116};
constexpr Vec3 corridorEnd{0, 0, 144};

/// The floor plan: the village's lanes and houses, the square, the shrine, the bamboo, the torii
/// corridor, the temple's courtyard, the hills round it all. In `level3_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// The samurai, supplies, the secret, the seal, the checkpoint, the corridor, the duel and the
/// route. In `level3_fights.cpp`.
void buildFights(level::LevelKit& kit);

}  // namespace koy
