/// Fire area: the ground that a fire ball has set alight.
#pragma once

#include "endless/autoweapons/alev_gorseli.h"

class AtesAlani : public Component {
public:
    static constexpr int MAX_ALAN = 6;

    /// Does nothing while `MAX_ALAN` are burning.
    static void Yak(Vec3 poz, float yaricap, float sure, int tikHasar);
    static void SayacSifirla() { aktifSayi = 0; }
    /// Deals the fire ball's damage round a point, and reports its kills to the quest book.
    static void Scorch(Vec3 center, float radius, int damage);

private:
    static inline int aktifSayi = 0;

    void onUpdate() override;

    float kalan = 0;
    float yaricap = 0;
    int tikHasar = 0;
    float tikSayac = 0;
    AlevGorseli alev;
};
