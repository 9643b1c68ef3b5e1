/// Graphics settings panel: quality, brightness and the frame cap.
#pragma once

#include "platform/scene/component.h"

class GoruntuAyarPaneli : public Component {
public:
    /// True while it is open and in the frame it closes, when the back key is its own.
    static bool GeriTusunuYonetiyor();
    /// Adds the button that opens it.
    static void GirisEkle(Ref<Object> parent, float x, float y, float w, float h);
};
