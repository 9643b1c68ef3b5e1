/// Weapon presentation: how each gun is lowered and tilted while it is reloaded.
#pragma once

#include "player/weapon_data.h"

namespace SilahSunumu {

/// An offset from the view model's rest, in its parent's space.
struct Poz {
    Vec3 position{0};
    Quat rotation{};
};

/// `k` is the reload's progress in 0..1. There is no offset at either end.
Poz ReloadPozu(const WeaponData& weapon, float k);

}  // namespace SilahSunumu
