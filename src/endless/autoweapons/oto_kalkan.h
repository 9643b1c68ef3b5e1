/// Auto-shield: charges that each swallow one hit on the player.
#pragma once

#include "platform/scene/component.h"

class OtoKalkan : public Component {
public:
    /// The player's shield, while it is enabled.
    static inline Ref<OtoKalkan> Aktif;

    /// Spends a charge on a hit. False when none is left.
    bool VurusuYut();
};
