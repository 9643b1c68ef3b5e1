/// The chain puzzle's sounds, synthesised: a chain snapping, a gate grinding, a lock dropping.
#pragma once

#include "platform/audio/audio_clip.h"

namespace ZincirSesleri {

inline constexpr int Ornekleme = 22'050;

/// "ZincirKopma", 1.3 s.
Shared<AudioClip> SentezKopma();
/// "ZincirKapiGrind", 1.2 s.
Shared<AudioClip> SentezGrind();
/// "KilitDusme", 0.8 s.
Shared<AudioClip> SentezKilit();

}  // namespace ZincirSesleri
