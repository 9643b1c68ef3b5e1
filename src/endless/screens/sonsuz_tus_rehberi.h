/// Endless controls guide: pauses the player's very first run, once, to label the controls.
#pragma once

#include "platform/scene/component.h"

class SonsuzTusRehberi : public Component {
public:
    /// Start-up hook.
    static void Kur();
    static void Goster();

private:
    void onUpdate() override;

    float sayac = 0;  ///< Real seconds of uninterrupted play.
    float tara = 0;
};
