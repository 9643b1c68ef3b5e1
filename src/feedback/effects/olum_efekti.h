/// Death effect: topples a campaign enemy and, in time, takes its corpse away.
#pragma once

#include "platform/scene/component.h"

class OlumEfekti : public Component {
public:
    /// The direction of the hit being dealt, along which its victim would fall.
    static inline Vec3 sonVurusYonu{0};

    void Baslat();
};
