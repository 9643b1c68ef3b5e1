/// The mark that flashes round the crosshair on a hit.
#pragma once

#include "platform/scene/component.h"

class Hitmarker : public Component {
public:
    /// The real time of the last kill mark.
    static inline float SonKill = 0;

    static void Goster(bool kill, bool kafa);
};
