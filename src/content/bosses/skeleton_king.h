/// The skeleton king of the cursed necropolis, his sword throne and his arena's doors, as resources
/// and one call for a level.
///
/// - "Bosses/IskeletKral": the king, seated and asleep: a towering crowned skeleton in tarnished
///   armour and a torn mantle. Under "Model" (a humanoid rig with an animator) hang his great
///   sword "KralKilic" in the right hand, his eyes "KralGozSag" and "KralGozSol" and the curse's
///   glow on his shoulders and chest.
/// - "Projectiles/KemikMermi": the bone of his salvo, a spinning femur trailing the curse.
/// - "Bosses/IskeletKral/…": his meshes and materials.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class IskeletKral;
class Object;

void registerSkeletonKing();

namespace skeletonKing {

/// Half the arena's side: it is a square of 36 m round the centre, aligned with the world.
inline constexpr float arenaYarisi = 18;
/// Where the throne's front stands from the centre, along the arena's depth.
inline constexpr float tahtUzakligi = 13;
/// The doorway in the middle of the arena's near side, and the exit in its right side.
inline constexpr float kapiGenisligi = 6.2f;
inline constexpr float cikisGenisligi = 4;
inline constexpr float cikisDerinligi = 6;  ///< Of the exit, from the centre towards the throne.

}  // namespace skeletonKing

/// What a scene gets from `addSkeletonKing`.
struct SkeletonKing {
    Ref<IskeletKral> kral;
    Ref<Object> taht;
    Ref<Object> arenaMerkez;
    Ref<Object> kapiSol, kapiSag;  ///< The arena door's leaves, open.
    Ref<Object> girisBariyer, cikisBariyer;
};

/// Adds the king's arena furniture to the scene being built, round the arena centre `base`, turned
/// `yaw` degrees about the vertical: the king asleep on his sword throne, which stands 13 m from
/// the centre along the arena's +z and faces the centre; the door's two leaves, open, in the
/// middle of the −z side; the entry barrier across that doorway, hidden until the door shuts; the
/// exit barrier across a 4 m gap in the +x side, 6 m towards the throne, shown until he dies; and
/// braziers by the throne. The king builds his health bar himself, and his minions are the
/// skeleton knights of the necropolis.
///
/// The scene brings the arena's square of 36 m round `base`, world-aligned (so `yaw` is a multiple
/// of 90), its floor on the navigation mesh and its walls, leaving the doorway and the exit gap
/// open; the player tagged "Player", the HUD with its "Canvas", and a `GameManager`. Nothing else
/// starts the fight: he wakes when the player is 15 m or less from the centre on both axes.
SkeletonKing addSkeletonKing(Vec3 base, float yaw);
