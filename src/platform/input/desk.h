#pragma once

#include "platform/core/math.h"

#include <string_view>

/// A keyboard and a mouse, for whoever turns them into touches.
class DeskListener {
public:
    virtual ~DeskListener() = default;

    /// Keys are named in lower case after their place on a US keyboard: "w", "space", "escape",
    /// "shift", "ctrl", "alt". The mouse's buttons are "mouse-left" and "mouse-right".
    virtual void onKey(std::string_view key, bool down) = 0;

    /// In pixels, y up. A captured mouse has only a delta.
    virtual void onMouseMove(Vec2 position, Vec2 delta) = 0;

    /// Keys that are down will not be seen to go up.
    virtual void onFocusLost() = 0;
};
