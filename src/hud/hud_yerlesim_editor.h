/// HUD layout editor: lets the player move, resize and fade the touch controls.
#pragma once

#include "platform/scene/component.h"

class HudYerlesimEditor : public Component {
public:
    static bool Acik();
    /// True while it is open and in the frame it closes, when the back key is its own.
    static bool GeriTusunuYonetiyor();
    /// `donus` is called when the editor closes.
    static void Ac(std::function<void()> donus);
    /// Adds the button that opens it.
    static void GirisEkle(Ref<Object> parent, float x, float y, float w, float h);
};
