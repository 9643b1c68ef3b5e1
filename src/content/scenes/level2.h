/// Chapter two, "Level2": an overrun city hospital at night. The cabin key and the power fuse lie
/// guarded on the ground floor; the lift climbs once to the upper floor, where the mutant waits in
/// the roofless atrium behind the arena gate.
#pragma once

namespace level {
class LevelKit;
}

void buildLevel2();

namespace hastane {

/// Heights of the two storeys' floors. The game tells the floors apart at 3 m.
constexpr float groundFloor = 0.2f;
constexpr float upperFloor = 4.7f;

/// The floor plan: forecourt, both storeys, their walls, slabs, lamps, furniture and signs. In
/// `level2_plan.cpp`.
void buildPlan(level::LevelKit& kit);
/// Enemies, supplies, the secret, the checkpoint and the route. In `level2_fights.cpp`.
void buildFights(level::LevelKit& kit);

}  // namespace hastane
