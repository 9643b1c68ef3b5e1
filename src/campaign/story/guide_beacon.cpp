/*
 * Turns a sine of the clock into a 0..1 pulse and applies it, scaled by a visibility taken from
 * the player's distance, to the light's intensity and the material's alpha. Either component may
 * be absent.
 */
#include "campaign/story/guide_beacon.h"

#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace {

constexpr float EnDarBant = 0.01f;
constexpr float GorunmeEsigi = 0.01f;

}  // namespace

void GuideBeacon::onStart()
{
    lamba = get<Light>();
    rend = get<Renderer>();
    if (rend && rend->material())
        tabanRenk = rend->material()->color();
    oyuncu = findByTag("Player");
}

float GuideBeacon::Gorunurluk(float uzaklik) const
{
    // With sonmeMesafesi 10 and sonmeBandi 5, a distance of 12 gives (12 - 10) / 5 = 0.4. The
    // floor on the band keeps a band of 0 from dividing by zero.
    return clamp01((uzaklik - sonmeMesafesi) / std::max(sonmeBandi, EnDarBant));
}

void GuideBeacon::onUpdate()
{
    const float p = clamp01((std::sin(clocks::now() * nabizHizi * 2 * pi) + 1) / 2);
    const float v =
        sonmeMesafesi > 0 && oyuncu ? Gorunurluk(flatDistance(position(), oyuncu->position())) : 1;
    if (lamba)
        lamba->intensity = v * lerp(isikMin, isikMax, p);
    if (rend) {
        rend->ownMaterial()->setColor(tabanRenk.withAlpha(v * lerp(alfaMin, alfaMax, p)));
        rend->setEnabled(v > GorunmeEsigi);
    }
}
