/// Effect sounds: the two clicks of a reload.
#pragma once

#include "platform/audio/audio_clip.h"

class EtkiSes {
public:
    static Shared<AudioClip> ReloadBosalt();  ///< Magazine out.
    static Shared<AudioClip> ReloadDoldur();  ///< Magazine in.
};
