#pragma once

#include "platform/scene/object.h"

namespace ui::detail {

/// Turns this frame's touches into calls of the handlers in `pointer.h`.
void dispatchTouches();

/// What the free mouse pointer would press; empty while there is any finger on the screen.
Ref<Object> hoveredObject();

}  // namespace ui::detail
