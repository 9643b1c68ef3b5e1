/// Tornado: wanders in a straight line, swirls enemies in and flings those in its core.
#pragma once

#include "platform/scene/component.h"

#include <array>

class AudioSource;

class Hortum : public Component {
public:
    void Kur(int damage, float lifetime, float area);

private:
    struct Moloz {
        Ref<Object> object;
        float faz = 0;
        float yukseklik = 0;  ///< From 0 at the foot to 1 at the top.
    };

    void onUpdate() override;

    void BuildFunnel();
    void StartWind();
    void GorselGuncelle();
    void Pull() const;
    void Fling() const;

    int hasar = 0;
    float kalan = 0;
    float toplamSure = 0;
    float olcek = 1;
    float sonrakiTik = 0;
    Vec3 yon{0};
    std::array<Ref<Object>, 9> dilimler;  ///< The funnel's slices, from the foot up.
    std::array<Moloz, 10> moloz;
    Ref<AudioSource> ses;
};
