/*
 * Samples two smooth noise curves in each update and shapes both light and flame from them, so
 * that the two waver together.
 */
#include "feedback/lights/mesale.h"

#include "feedback/effects/effect_kit.h"
#include "platform/core/noise.h"
#include "platform/render/light.h"

void Mesale::onStart()
{
    if (!isik)
        isik = getInChildren<Light>();
    if (!alev)
        alev = object()->findChild("Alev");
    // Sets torches apart, so they don't move alike.
    ofset = effects::dice().range(0, 100);
}

void Mesale::onUpdate()
{
    const float now = clocks::now();
    const float swell = perlinNoise(ofset, now * hiz);
    const float flutter = perlinNoise(ofset + 50, now * hiz * 2.1f);
    // A light that has been switched off is left untouched.
    if (isik && isik->isEnabled()) {
        isik->intensity = (0.7f + 0.48f * swell) * tabanSiddet;
        isik->range = (0.94f + 0.12f * flutter) * tabanMenzil;
    }
    if (alev) {
        // The flame narrows as it grows: with `swell` at 1 and `flutter` at 0.5, it is 1.17 high
        // and 0.92 wide.
        const float width = 1 - 0.16f * (swell - 0.5f) + 0.1f * (flutter - 0.5f);
        alev->setLocalScale({width, 1 + 0.34f * (swell - 0.5f), width});
        alev->setLocalRotation(euler(0, 45 * now + 30 * ofset, 0));
    }
}
