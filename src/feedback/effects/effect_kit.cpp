#include "feedback/effects/effect_kit.h"

#include "platform/render/texture.h"
#include "shell/goruntu_ayarlari.h"

Random& effects::dice()
{
    static Random random(2);
    return random;
}

int effects::scaledCount(float count)
{
    return roundToInt(count * GoruntuAyarlari::EfektCarpani());
}

const Shared<Texture>& effects::softDot()
{
    static const Shared<Texture> dot = [] {
        const Shared<Texture> texture = Texture::paint(64, 64, [](int x, int y) {
            return Color::grey(1, square(clamp01(1 - distance(Vec2(x, y), Vec2(32)) / 32)));
        });
        texture->wrap = Wrap::Clamp;
        texture->mipmaps = false;
        return texture;
    }();
    return dot;
}
