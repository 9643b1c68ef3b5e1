/// Pixel painting: colour ramps and the patterns that seamless tiles are made of.
#pragma once

#include "platform/render/texture.h"

#include <array>

namespace kit {

/// A picture's colours, darkest first.
using Ramp = std::array<Color, 6>;

/// The ramp's colour for a level in 0..1, dithered where two of them meet.
Color shade(const Ramp& ramp, float level, Int2 pixel);

/// A steady random number in 0..1 for each cell.
float speckle(Int2 cell, int seed = 0);
/// Noise of one texel of a `size` picture, in -0.5..0.5: the grain laid over a tile's shapes.
float grit(Vec2 uv, Int2 size, int seed = 0);
/// Soft blotches in 0..1, `count` to a side, that repeat with the unit square.
float blotches(Vec2 uv, int count, int seed = 0);

/// A point's place in a crazy paving.
struct Plate {
    float tone;    ///< In 0..1, the same all over one plate.
    float inset;   ///< How far from the nearest crack, in plate widths.
    float facing;  ///< 1 on the side towards the light, -1 on the far one.
};

/// A paving of `count` plates to a side that repeats with the unit square.
Plate plateAt(Vec2 uv, int count, int seed = 0);

/// A point-sampled picture. `levelAt` gives the place on the ramp for texture coordinates.
Shared<Texture> paintRamp(Int2 size, const Ramp& ramp, const std::function<float(Vec2)>& levelAt);

}  // namespace kit
