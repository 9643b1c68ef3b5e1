/// The samurai of the temple and the sword duel that he is fought in, as resources and one call.
///
/// - "Bosses/Zefran": the boss, waiting for his fight, invulnerable until it starts. A skinned
///   figure in lacquered armour whose sword, its blade, the helmet and the ground ring of his great
///   attack are objects of their own: "KatanaPivot" (under his right hand, the blade along its z,
///   with the trail "KatanaIz"), its "KatanaBlade", "Kask" (under his head) and "UltimateHalka".
/// - "Bosses/Zefran/Beden", "…/BedenMat" and "…/Kask": his body's mesh and material, and the
///   helmet's mesh.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Image;
class KilicDuellosu;
class Object;
class RoninBoss;

void registerSamurai();

/// What a scene gets from `addSamuraiDuel`, for the encounter that starts and ends the duel.
struct SamuraiDuel {
    Ref<RoninBoss> boss;
    Ref<KilicDuellosu> duello;   ///< On the player.
    Ref<Object> finisherButonu;  ///< Hidden: a button for the finishing blow, under "Canvas".
    Ref<Object> bossBarKok;      ///< Hidden: his health bar at the top of "Canvas",
    Ref<Image> bossBarFill;      ///< and its fill.
};

/// Adds the samurai to the scene being built, standing at `base` and facing `yaw` degrees about the
/// vertical, and all that the player needs to duel him: the duel on the player (found by the tag
/// "Player"), the katana under his camera, the duel's four buttons under "Canvas" (hidden until
/// the duel), the duel's HUD, and the finisher button and health bar, hidden. Call it once the
/// player and the HUD are built. Nothing starts the duel: an encounter calls
/// `KilicDuellosu::DuelloBaslat` and then `RoninBoss::DovusBaslat`.
///
/// His arena's centre is taken to be `base`, with a radius of 12 m, unless the caller sets
/// `arenaMerkez` and `arenaYaricap` on the boss.
SamuraiDuel addSamuraiDuel(Vec3 base, float yaw);
