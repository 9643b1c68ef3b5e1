/// Endless sounds: each call plays one on a small pool of 2D voices. A resource under "SonsuzSes/"
/// takes the place of the synthesised clip.
#pragma once

#include "platform/audio/audio_clip.h"

class SonsuzSes {
public:
    static void SiseKirildi();     ///< A poison bottle breaks.
    static void Miknatis();        ///< Magnet pickup.
    static void Kalkan();          ///< Shield pickup.
    static void Medkit();          ///< Medkit pickup.
    static void Sandik();          ///< A chest opens; any fanfare.
    static void Ding();            ///< A reward is granted.
    static void KartAc();          ///< The level-up cards appear.
    static void Secim();           ///< Something is chosen.
    static void Elit();            ///< The horn of an elite or a boss.
    static void Yildirim();        ///< Lightning.
    static void Patlama();         ///< Explosion.
    static void Taret();           ///< Turret shot.
    static void AtesTopu();        ///< Fireball.
    static void KulYolu();         ///< The fire walker's trail.
    static void KalkanBlok();      ///< The orbit shield blocks.
    static void OkAtis();          ///< Arrow.
    static void BuzPatlama();      ///< Ice burst.
    static void Donma();           ///< An enemy freezes.
    static void BaltaFirlat();     ///< An axe or a blade is thrown.
    static void BaltaVurus();      ///< An axe hits.
    static void KaraDelikAc();     ///< A black hole opens.
    static void KaraDelikPatla();  ///< It collapses.
    static void SunakTamam();      ///< An altar is completed.
    static void ZarSekme();        ///< Dice bounce.
    static void Dirilis();         ///< The player is revived.

    /// An experience gem. Gems in quick succession climb in pitch.
    static void Elmas();
    /// A chain kill, higher for a longer chain.
    static void ZincirKill(int stack);

    /// Loops for the caller's own source. The last two are null without their resource.
    static Shared<AudioClip> RuzgarDonguKlibi();  ///< Tornado wind.
    static Shared<AudioClip> AuraDonguKlibi();    ///< Aura hum.
    static Shared<AudioClip> SunakDolumKlibi();   ///< An altar filling.
};
