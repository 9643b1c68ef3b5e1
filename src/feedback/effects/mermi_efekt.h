/// Projectile effect: spinning layers, a pulsing core and a flickering light. All are optional.
#pragma once

#include "platform/scene/component.h"

class Light;

class MermiEfekt : public Component {
public:
    std::vector<Ref<Object>> katmanlar;
    std::vector<float> donusHizlari;  ///< Degrees a second for each layer; 180 where it has none.
    Ref<Object> cekirdek;
    float nabizGenlik = 0.18f;  ///< The share of its scale by which the core pulses.
    float nabizHizi = 14;       ///< Radians a second.
    Ref<Light> titreyenIsik;
    float isikGenlik = 0.5f;  ///< How far the light's intensity strays.

private:
    void onStart() override;
    void onUpdate() override;

    Vec3 cekirdekBaz{1};
    float isikBaz = 0;
    /// The axis of each layer, from the start: a layer added later stays still.
    std::vector<Vec3> eksenler;
};
