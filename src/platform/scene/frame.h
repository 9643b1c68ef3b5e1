/// The frame loop: the one place where time passes.
#pragma once

#include "platform/core/event.h"

/// The places in a frame where the platform's areas do their work, in order.
enum class Stage {
    Input,
    Interface,
    Replies,
    // Starts, updates and sequences run here.
    Navigation,
    Physics,
    Animation,
    // Late updates run here.
    Effects,
    Audio,
    // Destruction and any scene load follow, then `frame::beforeRender`.
    Layout,
    Visibility,
};

namespace frame {

/// Runs one whole frame that lasted `realSeconds`, up to but not including the drawing.
void step(float realSeconds);

/// Calls `system` in every frame from now on. Adding it again changes nothing.
void addSystem(Stage stage, void (*system)());

/// Raised in every frame, whether or not it is drawn.
inline Event<> beforeRender;

/// For the host: tell every component of an active object.
void notifyPause(bool paused);
void notifyFocus(bool focused);
/// Tells every component, then destroys all objects with their callbacks.
void quit();

}  // namespace frame
