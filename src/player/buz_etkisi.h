/// Ice effect: slows its enemy for a while, then removes itself.
#pragma once

#include "platform/scene/component.h"

class BuzEtkisi : public Component {
public:
    /// Starts or prolongs the slow.
    void Tazele();
};
