/// The synthesised themes of the first two bosses. Each is made when first asked for, which takes
/// longer than a frame: ask while the scene loads.
#pragma once

#include "platform/audio/audio_clip.h"

namespace BossMuzikForge {

Shared<AudioClip> InfernalGoz();
/// Starts making the eye's theme on another thread, for `InfernalGoz` to take when it is asked.
void InfernalGozAside();
Shared<AudioClip> Mutant();

}  // namespace BossMuzikForge
