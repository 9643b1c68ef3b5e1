/// Six synthesised one-shots that the whole game shares.
#pragma once

#include "platform/audio/audio_clip.h"

class ProceduralSfx {
public:
    static Shared<AudioClip> Click();
    static Shared<AudioClip> Pickup();
    static Shared<AudioClip> Door();
    static Shared<AudioClip> Denied();
    static Shared<AudioClip> Hurt();
    static Shared<AudioClip> EnemyDie();
};
