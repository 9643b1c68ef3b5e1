/// Nail effect: pins its enemy in place for a while, then removes itself.
#pragma once

#include "platform/scene/component.h"

class CiviEtkisi : public Component {
public:
    /// Starts or prolongs the pin. The first nail sticks at `nokta`.
    void Tazele(Vec3 nokta);
};
