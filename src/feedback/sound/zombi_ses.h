/// Zombie sounds: each call gives one of three variants.
#pragma once

#include "platform/audio/audio_clip.h"

class ZombiSes {
public:
    static Shared<AudioClip> Hirilti();  ///< A growl.
    static Shared<AudioClip> Ciglik();   ///< A scream.
    static Shared<AudioClip> Olum();     ///< A death cry.

    /// Makes all nine clips, unless they exist.
    static void Hazirla();
};
