/// Jump button: asks for a jump as soon as the `Button` beside it is pressed.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class PlayerController;

class KampanyaZiplaButonu : public Component, public PressHandler {
public:
    Ref<PlayerController> oyuncu;

    /// Ignored while the game is paused or the player cannot move.
    void ZiplaIstegi();

    void onPress(const PointerEvent& event) override;
};
