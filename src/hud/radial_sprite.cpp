/*
 * Paints a 128 by 128 texture, turning each texel into a radius and an angle for the caller's
 * alpha function.
 */
#include "hud/radial_sprite.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

Shared<Sprite> radialSprite(Color color,
                            const std::function<float(float radius, float degrees)>& alphaAt,
                            float texelOffset)
{
    constexpr int side = 128;
    constexpr float half = side / 2.0f;
    const Shared<Texture> texture = Texture::paint(side, side, [&](int x, int y) {
        const Vec2 offset = (Vec2(x, y) + texelOffset - half) / half;
        // With x passed first, atan2 measures from straight up: (1, 0) and (-1, 0) both give 90.
        const float degrees = std::abs(std::atan2(offset.x, offset.y)) * radToDeg;
        return color.withAlpha(alphaAt(length(offset), degrees));
    });
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture);
}
