/// Burn effect: hurts its enemy twice a second for a while, then removes itself.
#pragma once

#include "platform/scene/component.h"

class YanmaEtkisi : public Component {
public:
    /// Starts or prolongs the burn. A tick deals the highest `hasar` given so far.
    void Tazele(int hasar);
};
