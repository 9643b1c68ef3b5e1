/// Flashes: pooled blinks of light for explosions and lightning.
#pragma once

#include "platform/scene/component.h"

class SonsuzFlas : public Component {
public:
    static void Patlama(Vec3 merkez);
    static void Yildirim(Vec3 zemin);
};
