/// Smooth gradient noise.
#pragma once

#include "platform/core/math.h"

/// About 0..1, and 0.5 at whole coordinates. Features are about one unit across.
float perlinNoise(float x, float y);
float perlinNoise(Vec3 point);
