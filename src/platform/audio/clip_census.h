/// Who hears of the clips that are made: a way to find sound computed while the game plays.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"

namespace audio {

/// Raised by `AudioClip::create` with each new clip.
inline Event<const AudioClip&> clipMade;

}  // namespace audio
