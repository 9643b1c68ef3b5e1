/// Feet on the ground: lifts or lowers an enemy's model so that its lowest point touches the floor.
/// It rests while the body's renderer has fixed bounds, since those do not follow the pose.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

#include <optional>

class HealthSystem;
class SkinnedRenderer;

class AyakYereBas : public Component, public IHavuzSifirlanir {
public:
    float maksKayma = 1.5f;  ///< The largest correction in one frame.

    void HavuzSifirla() override;

private:
    void onStart() override;
    void onLateUpdate() override;
    std::optional<float> SampleGround() const;

    Ref<SkinnedRenderer> rend;
    Ref<Object> model;
    Ref<HealthSystem> hs;
    std::optional<float> zeminY;  ///< The ground's height at the last sample.
    float sayac = 0;              ///< Counts down to the next sample.
    bool boundsTaze = false;      ///< The bounds have followed the pose for a frame.
};
