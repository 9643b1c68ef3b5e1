/// Loot chest: a chest that strong enemies drop, and its reward screen.
#pragma once

#include "platform/scene/component.h"

class SonsuzSandik : public Component {
public:
    /// Whether a chest's screen is open.
    static bool MesgulMu();
    static void Olustur(Vec3 poz);
};
