/// Web effect: the vignette that shows while the player is slowed.
#pragma once

#include "platform/scene/component.h"

class AgEfekti : public Component {
public:
    static void Goster(float sure);
};
