/// The burning eye's arena, built with one call: a walled round floor about 40 m across, open to
/// the sky, with its two gates, six cover columns, the boss's light, the boss, and the encounter
/// that starts the fight when the player comes near.
#pragma once

#include "platform/scene/component.h"

namespace eyeArena {

/// Measured from the centre before the arena is turned: the player comes in at −z, and the way
/// on is at +z.
inline constexpr float floorRadius = 20;
inline constexpr float wallHeight = 7;
inline constexpr Vec3 entrance{0, 0, -floorRadius};  ///< The middle of the entrance's gap.
inline constexpr Vec3 northExit{0, 0, floorRadius};  ///< The middle of the way on.
inline constexpr float gateWidth = 6;
inline constexpr float gateHeight = 5;

}  // namespace eyeArena

/// Adds "BossArena" to the scene being built, centred on `origin`, whose height is the floor's,
/// turned `yaw` degrees about the vertical. Keep the floor at a height of 0: the boss's rings and
/// rocks fall to world heights.
///
/// Its direct children are "ArenaKapi_Giris" (the entrance's barrier, open until the fight),
/// "ArenaKapi_Kuzey" (the way on, shut until the boss has fallen), "ArenaKolon1" to "ArenaKolon6",
/// the light "ArenaIsik_Boss", the boss "IronMaw_InfernalGoz" and its encounter "BossFight". The
/// scene brings the player, the HUD and the navigation surface, which bakes the arena's floor.
Ref<Object> addEyeBossArena(Vec3 origin, float yaw = 0);
