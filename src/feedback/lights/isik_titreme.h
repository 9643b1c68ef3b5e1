/// Light flicker: makes the light on its object waver, with a rare short drop-out.
#pragma once

#include "platform/scene/component.h"

class Light;

class IsikTitreme : public Component {
public:
    float basSiddet = -1;     ///< The full intensity; at 0 or less, the light's own.
    float minCarpan = 0.55f;  ///< The least share of it, drop-outs aside.
    float hiz = 12;
    float sonmeSansi = 0.008f;  ///< The chance of a drop-out, in each frame.
    float sonmeSuresi = 0.12f;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Light> l;
    float taban = 0;
    float sonmeSayac = 0;
    float noiseOfset = 0;
};
