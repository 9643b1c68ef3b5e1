/// Pickup: a magnet, an armour plate or a medkit that an ordinary enemy sometimes drops.
#pragma once

#include "platform/scene/component.h"

class SonsuzPickup : public Component {
public:
    enum class Tur { Miknatis, Kalkan, Medkit };

    static void Olustur(Vec3 poz, Tur tur);
};
