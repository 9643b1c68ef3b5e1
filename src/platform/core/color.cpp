#include "platform/core/color.h"

Color Color::fromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        const float pure = clamp01(std::abs(repeat(hue * 6 + offset, 6) - 3) - 1);
        return value * lerp(1.0f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

Vec3 Color::toHsv() const
{
    const float value = brightest();
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};

    float sector = 4 + (r - g) / chroma;
    if (value == r)
        sector = (g - b) / chroma;
    else if (value == g)
        sector = 2 + (b - r) / chroma;
    return {repeat(sector / 6, 1), chroma / value, value};
}

Pixel Pixel::from(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(roundToInt(clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
