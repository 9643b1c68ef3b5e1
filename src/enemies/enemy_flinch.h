/// Tilts an enemy's model away from a hit and flashes it.
#pragma once

#include "platform/scene/component.h"

class EnemyFlinch : public Component {
public:
    void Reagir(Vec3 incoming, int damage, float weight);
    /// Ends the flash now.
    void NormalEmisyon();
};
