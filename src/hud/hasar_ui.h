/// Damage overlay: the vignette, heartbeat and direction arc of a wounded player.
#pragma once

#include "platform/scene/component.h"

class HasarUI : public Component {
public:
    /// Points the indicator at the enemy nearest to the player.
    static void HasarBildir(Vec3 oyuncuPoz);
};
