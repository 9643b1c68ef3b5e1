/// Pressure controller: leans on a player who is having too easy a time.
#pragma once

#include "platform/scene/component.h"

class SonsuzBaskiDenetci : public Component {
public:
    /// The factor on enemy damage.
    static float HasarEk();
};
