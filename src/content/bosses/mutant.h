/// The hospital's mutant patient, "H A S T A   S I F I R", as resources and as one call for a
/// level.
///
/// - "Bosses/Mutant": the whole boss, asleep. Its first child "Model" is the swollen patient, with
///   an animator (idle and walk by "Speed") and the bones "Shoulder_R" (its throwing arm) and
///   "Spine_03"; its next child "zombie_ikiz" is the twin that rides on its right flank, limbs
///   hidden, until the second phase splits it off.
/// - "Bosses/Mutant/Govde", "…/Ikiz": their meshes; "Bosses/Mutant/Deri": their material.
/// - The boss's four sounds, "Ses/Boss/Mutant/…".
#pragma once

#include "platform/scene/component.h"

void registerMutantBoss();

namespace mutantBoss {

/// How far the player must stay from it, on its floor, for it to sleep: place it farther than
/// this from the arena's gate and from every spot upstairs outside the arena.
inline constexpr float uyanmaMesafesi = 13;
/// What its attacks need round it: the slam's shock waves and the corpse throw reach 14 m and
/// more, so give it a floor of at least 30 m across, with its position at the floor's height.
inline constexpr float arenaCapi = 30;

}  // namespace mutantBoss

/// Adds the mutant to the scene being built, standing at `taban` (on the floor) and facing `yaw`
/// degrees about the vertical from +z, and returns its object "Mutant".
///
/// The scene then wires, on its `ZombiBossAI`: `arenaKapisi`, the arena's gate, which it shuts on
/// waking and opens at its death. It also brings the player tagged "Player", the HUD with its
/// "Canvas" and "WeaponName", a navigation surface that bakes the arena floor, and a
/// `GameManager`. Minions, the twin and thrown corpses are plain zombies, whatever else the scene
/// holds.
Ref<Object> addMutantBoss(Vec3 taban, float yaw = 0);
