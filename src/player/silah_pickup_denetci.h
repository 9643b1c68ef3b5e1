/// Weapon-pickup auditor: as a level starts, sees to it that each bought weapon which the player
/// does not hold has exactly one pickup within reach.
#pragma once

#include "platform/scene/component.h"

class SilahPickupDenetci : public Component {
public:
    float spawnYaricap = 22;  ///< How far from the player a missing pickup may be put.
    bool gunlukYaz = true;    ///< Whether to log what was changed.
};
