/// Chapter four, "Level4": a cursed necropolis at night under the curse's green glow. Its dead
/// keep three branches of the graveyard, each with a skull key at its end; the skull door opens
/// once all three are set, and behind it, past the checkpoint, the skeleton king sleeps on his
/// sword throne in a square walled arena.
#pragma once

#include "platform/core/math.h"

namespace level {
class LevelKit;
}

void buildLevel4();

namespace nekropol {

/// The skull door, in the north wall of the plaza where the branches meet.
constexpr Vec3 doorBase{0, 0, 84};
/// The middle of the king's arena: a square of 36 m round it, its door in the middle of its
/// south side.
constexpr Vec3 arenaCentre{0, 0, 132};
/// The plaza where the avenue ends and the branches begin.
constexpr Vec2 plazaMin{-16, 40};
constexpr Vec2 plazaMax{16, 84};
/// Where the two side yards' lanes leave the plaza.
constexpr float armZ = 62;

/// The floor plan: the avenue from the gate, the sunken crypts, the plaza, the bone garden and
/// the priests' court, the forecourt behind the skull door, the arena, the hills round it all. In
/// `level4_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// The dead, the keys, supplies, the secret, the skull door, the checkpoint, the king and the
/// route. In `level4_fights.cpp`.
void buildFights(level::LevelKit& kit);

}  // namespace nekropol
