/// Bobs and pulses a model that has no bones.
#pragma once

#include "platform/scene/component.h"

class EnemyWobble : public Component {
public:
    float bobAmount = 0.07f;
    float bobSpeed = 3;  ///< Radians a second.
    float pulseAmount = 0.03f;

private:
    void onCreate() override;
    void onUpdate() override;

    Vec3 startLocalPos{0};
    Vec3 startScale{1};
    float phase = 0;
};
