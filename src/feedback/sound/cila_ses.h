/// Polish sounds: synthesised shots, hit ticks, the heartbeat, casings and footsteps.
#pragma once

#include "platform/audio/audio_clip.h"
#include "player/ozel_efekt.h"

class CilaSes {
public:
    static Shared<AudioClip> Tabanca();    ///< Pistol.
    static Shared<AudioClip> Pompali();    ///< Shotgun.
    static Shared<AudioClip> Patlayici();  ///< Explosive shot.
    static Shared<AudioClip> Elektrik();   ///< Arc weapon.
    static Shared<AudioClip> Rayli();      ///< Rail weapon.
    static Shared<AudioClip> Alev();       ///< Flame weapon.
    static Shared<AudioClip> Kriyo();      ///< Ice weapon.
    static Shared<AudioClip> Vampir();     ///< Life-steal weapon.
    static Shared<AudioClip> Tik();        ///< The hit marker's tick.
    static Shared<AudioClip> KillTik();    ///< Its tick for a kill.
    static Shared<AudioClip> Kalp();       ///< Heartbeat.
    static Shared<AudioClip> KovanTin();   ///< A shell casing lands.

    /// Footstep variant |i| mod 4.
    static Shared<AudioClip> Adim(int i);
    /// The shot of a weapon that has no clip of its own.
    static Shared<AudioClip> SilahSesi(int pellets, float patlamaYaricap,
                                       OzelEfekt efekt = OzelEfekt::Yok);
};
