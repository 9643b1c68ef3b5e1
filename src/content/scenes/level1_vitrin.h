/// Chapter one, "Level1_Vitrin": an iron fort in an unknown dimension under a crimson sky. Four
/// chains at the map's four corners hold the gate to the burning eye's arena.
#pragma once

namespace level {
class LevelKit;
}

void buildLevel1Vitrin();

namespace vitrin {

/// The floor plan: ground, walls, stairs, trim and lamps. In `level1_vitrin_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// Enemies, supplies, the secret, checkpoints and the route. In `level1_vitrin_fights.cpp`.
void buildFights(level::LevelKit& kit);

}  // namespace vitrin
