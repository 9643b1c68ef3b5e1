/*
 * Turns one death into a spray of cubes, a few sparks and a flash, all coloured from a single
 * palette.
 */
#include "feedback/effects/sonsuz_olum_patlama.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/effects/piksel_efekt.h"

void SonsuzOlumPatlama::Patlat(Vec3 poz, Color tint, float boy, Ref<Object> kaynak)
{
    if (!PikselEfekt::Hazirla())
        return;
    const Palette palette = PikselEfekt::Palet(kaynak, tint);
    const Color bright = PikselEfekt::Parlak(palette);
    const float size = clamp(boy, 0.6f, 2.6f);
    // The root tempers growth: at size 2.6 the cubes fly only about 1.6 times as fast as at size
    // 1.
    const float force = std::sqrt(size);
    // Clamped after scaling, so at least 5 cubes remain.
    const int cubes = clamp(effects::scaledCount(6 * size + 10), 5, 28);

    PikselEfekt::Parca(poz, axis::up, 1.3f, palette, cubes, 0.32f * size, force * 2.2f,
                       force * 5.2f, force * 0.08f, force * 0.17f, 0.55f, 0.9f);
    PikselEfekt::Kivilcim(poz, axis::up, 1.2f, bright, effects::scaledCount(5), 3, 7, 0.22f, 0.36f);
    PikselEfekt::Flas(poz, lerp(colors::white, bright, 0.45f), 1.5f * size, 0.1f);
}
