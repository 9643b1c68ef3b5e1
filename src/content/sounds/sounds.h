/// The game's authored sound, as `AudioClip` resources.
///
/// - "Muzik/": Menu, Prolog, Tutorial, Level1, Cehennem, Col, Volkan, Boss. Stereo loops, kept
///   compact, and only while a scene holds them: `forgetMusicThatNoSceneHolds`.
/// - "Ses/": each clip of `AudioManager` by the name of its field; the gun's bosSarjor,
///   silahDegistir, alevBaslangic, alevBitis and the flame loop thrusterFire_000; the gauntlet's
///   darbe, darbeKemik and darbeDuvar.
/// - "Ses/Silah/<weapon name>/": ates and reload.
/// - "Ses/Yaratik/<voice>/<cry>/": the takes of a cry, for `resources::loadAll`. The voices are
///   Orumcek, IriOrumcek, Kor, Bosluk, Zombi, Iskelet, Iblis, Yagmaci and Dev; the cries are fark,
///   bekleyis, saldiri, hasar and olum.
/// - "Ses/Prolog/": tik/ (three takes), uyariBip, kol, vinlama (a loop), patlama, glitch, stinger,
///   gorunme, ugultu (a loop), and the hero's four lines vo/ZoofMirvane, vo/OrTheRightOne,
///   vo/ItDoesNotMatter and vo/Isinma.
/// - "Ses/Hastane/": the loops sirenDongu and asansorUgultu, the hospital's alarm and its lift's
///   motor.
/// - "Ses/Duello/": the sword duel's savurma, agirSavurma, vurus, blok, parry, perfectParry and
///   kacis, and the samurai's bossSaldiri, bossKombo, bossOlum and bossVurus.
/// - "SonsuzSes/": zincir_kill and the loops aura_dongu and sunak_dolum.
#pragma once

#include "platform/core/ref.h"

#include <string_view>

class AudioManager;

void registerSounds();

/// Adds an object "AudioManager" to the scene being built, with all sixteen clips wired.
Ref<AudioManager> addAudioManager();

namespace sounds {

/// Makes, several at once, the sounds of `sounds::add` under "folder/" that are not made yet, so
/// that loading them then only takes what is ready. The clips come out the same either way.
void makeAhead(std::string_view folder);

/// From now on, once each scene is built, lets go of the songs that it does not hold: a song
/// takes megabytes, and the menu's, say, is not heard again in a level. One that is wanted again
/// is made anew, the same.
void forgetMusicThatNoSceneHolds();

}  // namespace sounds
