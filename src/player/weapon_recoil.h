/// Recoil: springs that kick the weapon holder. Their offset is added late in a frame and taken off
/// early in the next, so whatever else moves the holder sees a clean pose.
#pragma once

#include "platform/scene/component.h"
#include "player/silah_karakteri.h"

class WeaponRecoil : public Component {
public:
    static constexpr int executionOrder = -100;
    static inline Ref<WeaponRecoil> Instance;

    float genelCarpan = 1;  ///< Scales every kick.

    /// The character that a weapon's figures give it.
    static SilahKarakteri KarakterSec(int pellets, float patlamaYaricap, float fireRate, int damage,
                                      int burst);

    void Kick(float strength, SilahKarakteri character = SilahKarakteri::Tabanca);
};
