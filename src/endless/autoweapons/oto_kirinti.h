/// Crumb: a droplet or spark that flies, falls, shrinks and is gone.
#pragma once

#include "platform/scene/component.h"

class OtoKirinti : public Component {
public:
    Vec3 hiz{0};
    float gravity = 0;
    float shrinkRate = 0;
    Vec3 spin{0};  ///< Degrees a second.

private:
    void onUpdate() override;
};
