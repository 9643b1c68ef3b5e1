/*
 * Keeps one vignette for all callers in `tik`, built at the first `Goster` that finds a canvas.
 * Each call resets its deadline, and `onUpdate` fades the image and switches it off from the time
 * left.
 */
#include "feedback/effects/ag_efekti.h"

#include "platform/render/texture.h"
#include "platform/ui/builder.h"

namespace {

constexpr float fullAlpha = 0.55f;
constexpr float fadingShare = 0.4f;
constexpr float shortestShowing = 0.2f;

/// Clear in the middle, with threads and rings that thicken towards the edges.
Color webPixel(int column, int row)
{
    const Vec2 at = (Vec2(column, row) - 64.0f) / 64.0f;
    // The absolute sine peaks 14 times a turn, and the high power thins each peak to a thread. The
    // rings work the same way along the radius.
    const float spokes = std::pow(std::abs(std::sin(7 * std::atan2(at.y, at.x))), 24.0f);
    const float rings = std::pow(std::abs(std::sin(18 * length(at))), 30.0f);
    // Zero up to 0.55 from the middle and full at 1.2, which only the corners reach.
    const float edge = clamp01((length(at) - 0.55f) / 0.65f);
    return Color::grey(1, 0.85f * square(edge) + 0.5f * edge * std::max(spokes, rings));
}

Shared<Sprite> paintWeb()
{
    const Shared<Texture> texture = Texture::paint(128, 128, webPixel);
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture, Sprite::referencePixelsPerUnit, 40);
}

}  // namespace

void AgEfekti::Goster(float sure)
{
    if (!tik) {
        const Ref<Object> canvas = findObject("Canvas");
        if (!canvas)
            return;
        static const Shared<Sprite> web = paintWeb();
        tik = ui::image(canvas, "AgVinyet", web, {0.88f, 0.9f, 0.94f})
                  .stretch()
                  .behind()
                  .untouchable()
                  .with<AgEfekti>();
        tik->gorsel = tik->get<Image>();
    }
    // The floor applies only to the fade's length, where it keeps the divisor in `onUpdate` above
    // zero. The deadline uses `sure` as given.
    tik->tamSure = std::max(sure, shortestShowing);
    tik->bitis = clocks::now() + sure;
    tik->gorsel->color.a = fullAlpha;
    tik->gorsel->setEnabled(true);
}

void AgEfekti::onUpdate()
{
    const float remaining = bitis - clocks::now();
    // Switches off the image, not the object, so this component stays ready for the next call.
    gorsel->setEnabled(remaining > 0);
    // The last 40 percent of the showing fades. For 2 seconds that is the final 0.8; with 0.4 left
    // the alpha is 0.275.
    gorsel->color.a = fullAlpha * clamp01(remaining / (fadingShare * tamSure));
}
