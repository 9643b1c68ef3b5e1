/// The round pictures of the overlays: vignettes and arcs.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <functional>

struct Sprite;

/// Paints a square sprite in one colour. `alphaAt` gets the distance from the centre, which is 1 at
/// the middle of an edge, and the degrees from straight up to either side. `texelOffset` is where
/// in each texel it is sampled.
Shared<Sprite> radialSprite(Color color,
                            const std::function<float(float radius, float degrees)>& alphaAt,
                            float texelOffset = 0);
