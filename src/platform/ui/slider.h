#pragma once

#include "platform/ui/control.h"

/// A value picked from left to right. The handle, and the end of the fill, travel across their
/// parents' rectangles, and over their full height.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<UiRect> fill;    ///< Optional.
    Ref<UiRect> handle;  ///< Optional.

    Event<float> changed;

    /// Always within the range, and whole if it must be.
    float value() const { return allowed(value_); }
    /// Raises `changed` if the value is a new one.
    void setValue(float value);
    void setValueSilently(float value);

    void onPress(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    void onLateUpdate() override;
    float allowed(float value) const;
    void placeParts();

    float value_ = 0;
    float grip_ = 0;  ///< Pixels from the handle's pivot to the finger that took hold of it.
};
