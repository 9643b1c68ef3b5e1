#include "platform/core/noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

float perlinNoise(float x, float y)
{
    return perlinNoise(Vec3(x, y, 0));
}

float perlinNoise(Vec3 point)
{
    // The raw noise seldom leaves ±0.75, so it is stretched to fill the range.
    constexpr float stretch = 0.66f;
    return clamp01(0.5f + stretch * stb_perlin_noise3(point.x, point.y, point.z, 0, 0, 0));
}
