/// What the effects of this module share.
#pragma once

#include "platform/core/random.h"
#include "platform/core/utility.h"

class Texture;

namespace effects {

/// The generator for what is only seen, so that the quality of effects cannot change a game. It
/// starts again with each scene.
Random& dice();
/// A number of particles, thinned out for the display quality.
int scaledCount(float count);
/// A white dot that fades towards its rim.
const Shared<Texture>& softDot();
/// How fast debris tumbles at most, in degrees a second about each axis.
inline constexpr float debrisTumble = 8 * radToDeg;

}  // namespace effects
