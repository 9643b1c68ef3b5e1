/// Rocks a model that has no bones from foot to foot.
#pragma once

#include "platform/scene/component.h"

class FakeWalk : public Component {
public:
    float rockAngle = 6;
    float rockSpeed = 8;  ///< Radians a second.
    float bobAmount = 0.06f;

private:
    void onCreate() override;
    void onUpdate() override;

    Vec3 startPos{0};
    float phase = 0;
};
