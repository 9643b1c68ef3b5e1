/// Guide beacon: a pulsing column of light that leads the way, and may fade as the player nears it.
#pragma once

#include "platform/scene/component.h"

class Light;
class Renderer;

class GuideBeacon : public Component {
public:
    float nabizHizi = 1.4f;  ///< Pulses a second.
    float isikMin = 1.6f;
    float isikMax = 3.4f;
    float alfaMin = 0.16f;
    float alfaMax = 0.34f;
    /// Within this horizontal distance of the player it is unseen; 0 never fades it.
    float sonmeMesafesi = 0;
    float sonmeBandi = 5;  ///< Metres over which it fades back in beyond that.

    /// How visible it is, 0..1, with the player this far away horizontally.
    float Gorunurluk(float uzaklik) const;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Light> lamba;
    Ref<Renderer> rend;
    Color tabanRenk;
    Ref<Object> oyuncu;
};
