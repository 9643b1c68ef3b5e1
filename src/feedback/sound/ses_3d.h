/// 3D sound: a pool of voices for sounds at a point in the world, which outlives scene loads.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

class Ses3D {
public:
    /// Plays on an idle voice, or else steals one. A null clip, or a point out of earshot, is
    /// dropped.
    static void Cal(Shared<AudioClip> klip, Vec3 poz, float ses = 1, float pitch = 1);
};
