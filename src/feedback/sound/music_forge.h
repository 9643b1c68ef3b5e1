/// The two loops of a level that has no track of its own. Each is made when first asked for.
#pragma once

#include "platform/audio/audio_clip.h"

namespace MusicForge {

Shared<AudioClip> Calm();
Shared<AudioClip> Combat();

}  // namespace MusicForge
