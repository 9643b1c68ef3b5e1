/// A test's fingers. Each call runs the frame in which the touch is seen.
#pragma once

#include "platform/input/inject.h"
#include "platform/ui/ui_rect.h"
#include "support/frames.h"

inline void pressAt(Vec2 point, int finger = 0)
{
    inject::press(finger, point);
    runFrames();
}

inline void dragTo(Vec2 point, int finger = 0)
{
    inject::move(finger, point);
    runFrames();
}

inline void liftFinger(int finger = 0)
{
    inject::release(finger);
    runFrames();
}

inline void tapAt(Vec2 point)
{
    pressAt(point);
    liftFinger();
}

/// The middle of an interface object, on the screen.
inline Vec2 middleOf(Ref<Object> object)
{
    return object->get<UiRect>()->screenBounds().center();
}

inline void tap(Ref<Object> object)
{
    tapAt(middleOf(object));
}
