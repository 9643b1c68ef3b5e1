/// Keeps its rectangle on the part of the screen that notches and round corners leave free.
#pragma once

#include "platform/scene/component.h"

class SafeArea : public Component {
public:
    /// Fits the rectangle now.
    void Uygula();

private:
    void onStart() override { Uygula(); }
    void onUpdate() override;

    Rect son;  ///< The safe area last fitted to.
};
