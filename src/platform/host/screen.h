/// The surface that the game draws on, in pixels from its bottom left. It may change between any
/// two frames. Without a window it is 1280 by 720 until someone resizes it.
#pragma once

#include "platform/core/geometry.h"

namespace screen {

int width();
int height();
Vec2 size();

/// The part that no notch or rounded corner hides: on a desktop, all of it.
Rect safeArea();

/// Dots per inch.
float dpi();

/// The resolution of the display that the window is on.
Vec2 displaySize();

/// For the window, and for tools and tests that have none. Resizing makes the whole surface safe.
void resize(int width, int height);
void setSafeArea(Rect area);
void setDisplay(Vec2 size, float dpi);

}  // namespace screen
