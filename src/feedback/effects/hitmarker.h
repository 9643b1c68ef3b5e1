/// The mark that flashes round the crosshair on a hit, with its tick and its vibration.
#pragma once

#include "platform/scene/clocks.h"

namespace Hitmarker {

/// The real time of the last kill mark.
inline clocks::Moment SonKill{-9};

/// `kafa` for a headshot. In a scene without a "Canvas" only `SonKill` changes.
void Goster(bool kill, bool kafa);

}  // namespace Hitmarker
