/// Settings menu: the sound and control settings that open over the pause menu.
#pragma once

#include "platform/scene/component.h"

class AyarlarMenu : public Component {
public:
    /// Called once, when the screen next closes.
    static inline std::function<void()> KapandiOlayi;

    /// False when the scene has no settings screen.
    static bool PanelAc();
    static bool PanelAcik();
    static void PanelKapat();
};
