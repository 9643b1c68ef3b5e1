/// Music system: the background music of every scene.
#pragma once

#include "platform/scene/component.h"

class MuzikSistemi : public Component {
public:
    /// The player's music volume, in 0..1.
    static float MuzikVol();
    /// Stores it, without saving the preferences.
    static void SetMuzikVol(float seviye);
};
