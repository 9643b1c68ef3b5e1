/// Safe-ground tracker: remembers where the player has lately stood out of harm's way.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class GuvenliZeminTakibi : public Component {
public:
    static inline Ref<GuvenliZeminTakibi> Aktif;

    /// Start-up hook: adds one to the player of every scene.
    static void Kur();
    /// Whether feet at `p` would touch a `LavAlani`.
    static bool LavIcinde(Vec3 p);

    /// The newest safe place that is at least 0.8 s old.
    std::optional<Vec3> SonGuvenli() const;
};
