/*
 * Flashes one full-screen image through a single sequence: a new hit stops the running flash and
 * starts its own from the bottom of the rise.
 */
#include "hud/hasar_geri_bildirim.h"

#include "platform/ui/builder.h"

void HasarGeriBildirim::onCreate()
{
    Instance = this;
    const auto canvas = ui::overlay("HasarCanvas", 400, {1920, 1080}, 0);
    vinyet = ui::image(canvas, "Vinyet", flasRenk.withAlpha(0)).stretch().untouchable();
}

void HasarGeriBildirim::Goster(float siddet)
{
    if (!Instance)
        return;
    Instance->co.stop();
    Instance->co = Instance->start(Instance->FlasAkis(clamp01(siddet)));
}

Sequence HasarGeriBildirim::FlasAkis(float siddet)
{
    constexpr float rise = 0.06f;
    // The weakest hit peaks at alpha 0.28 and fades in 0.36 s; the strongest peaks at 0.62 and
    // fades in 0.63 s, with the default `flasSure`.
    const float peak = 0.28f + 0.34f * siddet;
    const float fall = (0.8f + 0.6f * siddet) * flasSure;
    co_await realTween(rise, [&](float t) { vinyet->color.a = peak * t; });
    co_await realTween(fall, [&](float t) { vinyet->color.a = peak * square(1 - t); });
}
