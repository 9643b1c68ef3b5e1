/// Damage direction indicator: markers round the crosshair that point at what hurt the player.
#pragma once

#include "platform/scene/component.h"

class HasarYonGostergesi : public Component {
public:
    static void Goster(Vec3 kaynak);
};
