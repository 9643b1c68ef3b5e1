/// The door through which input enters: the window, scripts and tests all call it. What is
/// injected shows from the next frame on, in order; a finger changes its phase once a frame.
#pragma once

#include "platform/core/math.h"

#include <string_view>

namespace inject {

/// Ignored while that finger is down.
void press(int finger, Vec2 position);

/// A press that only starts a drag, such as mouse look: `input::pressBegan` overlooks it.
void rest(int finger, Vec2 position);

/// These are ignored unless that finger is down.
void move(int finger, Vec2 position);
void release(int finger);
void cancel(int finger);

/// Cancels every finger, as when the window loses focus.
void cancelAll();

/// Moves the pointer without touching.
void hover(Vec2 position);

void wheel(float notches);
void back();
void type(std::string_view text);
void erase();
void submit();

}  // namespace inject
