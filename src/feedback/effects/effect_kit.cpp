#include "feedback/effects/effect_kit.h"

#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "shell/goruntu_ayarlari.h"

namespace {

constexpr int diceSeed = 2;

/// Drawn afresh as each scene is built, so that how a scene looks, its torches and its bursts,
/// never depends on how many effects the scenes before it drew.
struct SceneDice : Random {
    SceneDice() : Random(diceSeed)
    {
        scenes::resetting.subscribe(+[] { effects::dice() = Random(diceSeed); });
    }
};

}  // namespace

Random& effects::dice()
{
    return immortal<SceneDice>();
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
