/// Flame trail: one burning patch, left by the fire walker or by the flaming blades.
#pragma once

#include "endless/autoweapons/alev_gorseli.h"

class AlevIzi : public Component {
public:
    static void Birak(Vec3 poz, float yaricap, float sure, int tikHasar, int seviye);

private:
    void onUpdate() override;
    void onDestroy() override;

    float kalan = 0;
    float yaricap = 0;
    int tikHasar = 0;
    float tikSayac = 0;
    AlevGorseli alev;
};
