/// The skeleton king's voice and music, as resources: "Ses/IskeletKral/…" (rise, cry, swing, slam,
/// hurt, second phase, death) and his theme, "Muzik/IskeletKral".
#pragma once

#include "content/kit/sequencer.h"

namespace sounds {

void registerSkeletonKing();
/// His theme: a slow, heavy march in a minor key, a choir over it and a tolling bell.
music::Song skeletonKingTheme();

}  // namespace sounds
