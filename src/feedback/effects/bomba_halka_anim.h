/// Bomb ring: spreads a flat shock ring of unit diameter, then removes its object.
#pragma once

#include "platform/scene/component.h"

class BombaHalkaAnim : public Component {
public:
    /// Seconds that a ring takes to spread.
    static constexpr float Sure = 0.5f;

    float yaricap = 4.5f;

    /// The scale of a ring that has come `progress` of the way, in 0..1, to `radius`.
    static Vec3 Olcek(float radius, float progress);

private:
    void onUpdate() override;

    float t = 0;
};
