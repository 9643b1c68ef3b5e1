/// Ice burst: fills a ring round the player, then hurts and freezes the enemies within it.
#pragma once

#include "platform/scene/component.h"

class OtoBuz : public Component {
public:
    int seviye = 1;

private:
    void onStart() override { HalkaKur(); }
    void onUpdate() override;

    float Yaricap() const;
    float DolumSuresi() const;
    int PatlamaHasari() const;
    float DonmaGecikmesi() const;
    void HalkaKur();
    void Patlat();

    float dolum = 0;  ///< The charge; it bursts at 1.
    Ref<Object> halka;
    Ref<Object> icHalka;
};
