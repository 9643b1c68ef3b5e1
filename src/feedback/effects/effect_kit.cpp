#include "feedback/effects/effect_kit.h"

#include "platform/render/texture.h"
#include "platform/scene/scene_random.h"
#include "shell/goruntu_ayarlari.h"

namespace {

struct Effects;

}  // namespace

/// Drawn afresh as each scene is built, so that how a scene looks, its torches and its bursts,
/// never depends on how many effects the scenes before it drew.
Random& effects::dice()
{
    return scenes::random<Effects, 2>();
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
