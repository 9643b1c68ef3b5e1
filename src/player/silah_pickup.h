/// Weapon pickup: a gun lying in a level, with ammunition for it.
#pragma once

#include "platform/scene/component.h"

#include <string>

class SilahPickup : public Component {
public:
    std::string silahAdi = "Iron Judge";
    int silahIndeks = 5;         ///< Its place in `WeaponSystem::weapons`.
    bool magazaGerektir = true;  ///< Present only once the weapon has been bought.
    float donusHizi = 70;        ///< Degrees a second.
    float salinim = 0.2f;        ///< Height of its bob.

    /// Takes the present position as the one to bob about.
    void KonumTazele();
};
