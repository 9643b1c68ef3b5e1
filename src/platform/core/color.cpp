/*
 * Packs a float colour into bytes: 0.5 becomes 127.5, then 128; 1.5 becomes 255.
 */
#include "platform/core/color.h"

Pixel Pixel::from(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(roundToInt(clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
