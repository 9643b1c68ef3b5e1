/// Camera feel: roll on a strafe, a dip on landing, and a wider view with speed lines on a dash.
/// `UltraHareket` adds it to the player. It yields the field of view to any other writer.
#pragma once

#include "platform/scene/component.h"

class KameraHissi : public Component {
public:
    /// The player's setting; on at first.
    static bool Acik();
    /// Stores it, without saving the preferences.
    static void SetAcik(bool acik);
    /// Raises the speed lines to at least `deger`, in 0..1.
    static void HizCizgisi(float deger);
};
