/// Colours, authored in sRGB with straight alpha.
#pragma once

#include "platform/core/math.h"

#include <cstdint>

/// Channels may exceed 1, which blooms. Arithmetic includes alpha; `scaledRgb` leaves it alone.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color fromBytes(int r, int g, int b, int a = 255)
    {
        // Each value is made a float first, as whole-number division would turn everything from 0
        // to 254 into 0.
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }

    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb) { return fromBytes(rgb >> 16, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color grey(float level, float a = 1) { return {level, level, level, a}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color scaledRgb(float factor) const
    {
        return {r * factor, g * factor, b * factor, a};
    }
    constexpr float brightest() const { return std::max({r, g, b}); }
    // The weights sum to 1, so a grey's luminance is its own level. Pure green gives 0.587, pure
    // blue 0.114.
    constexpr float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y)
{
    // Nothing is clamped, and alpha adds up too: two opaque colours sum to an alpha of 2.
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

constexpr Color operator-(Color x, Color y)
{
    // Channels may go negative, which `lerp` needs when it blends towards a darker colour.
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

constexpr Color operator*(Color x, Color y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

constexpr Color operator*(Color color, float factor)
{
    // The factor goes into alpha as well: opaque white times 0.5 is half grey at half opacity.
    return color * Color::grey(factor, factor);
}

constexpr Color lerp(Color from, Color to, float t)
{
    // With `t` held to 0..1 the blend cannot run past either colour. Alpha is blended like the
    // rest.
    return from + (to - from) * clamp01(t);
}

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
}  // namespace colors

/// A colour as a texture stores it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // An untouched pixel is transparent, whereas an untouched `Color` is opaque.
    std::uint8_t a = 0;

    /// Clamps each channel and rounds it to the nearest step.
    static Pixel from(Color color);
    // Dividing by 255 undoes `from`, so a pixel turned into a colour and back is unchanged.
    constexpr Color color() const { return Color::fromBytes(r, g, b, a); }

    bool operator==(const Pixel&) const = default;
};
