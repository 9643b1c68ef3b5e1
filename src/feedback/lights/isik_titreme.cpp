/*
 * Drives the light's intensity from smooth noise until a random draw starts a countdown, which
 * holds it at a twentieth of its base.
 */
#include "feedback/lights/isik_titreme.h"

#include "feedback/effects/effect_kit.h"
#include "platform/core/noise.h"
#include "platform/render/light.h"

void IsikTitreme::onStart()
{
    l = get<Light>();
    if (l)
        taban = basSiddet > 0 ? basSiddet : l->intensity;
    // Keeps neighbouring lights from wavering in step.
    noiseOfset = effects::dice().range(0, 100);
}

void IsikTitreme::onUpdate()
{
    if (!l)
        return;
    if (sonmeSayac > 0) {
        sonmeSayac -= clocks::delta();
        l->intensity = taban * 0.05f;
    } else if (clocks::delta() > 0 && effects::dice().chance(sonmeSansi)) {
        // Never while paused, when a drop-out could not end.
        sonmeSayac = sonmeSuresi;
    } else {
        l->intensity = taban * lerp(minCarpan, 1, perlinNoise(noiseOfset + clocks::now() * hiz, 0));
    }
}
