/*
 * Maps a finger's place along the track to a value, and shows the value by moving the anchors of
 * the fill and the handle. Presses and drags both end in `setValue`, which alone raises `changed`.
 */
#include "platform/ui/slider.h"

void Slider::setValue(float newValue)
{
    const float before = value();
    setValueSilently(newValue);
    if (value() != before)
        changed.raise(value());
}

void Slider::setValueSilently(float newValue)
{
    value_ = allowed(newValue);
    placeParts();
}

void Slider::onPress(const PointerEvent& event)
{
    Control::onPress(event);
    const bool onHandle = handle && handle->containsScreenPoint(event.position);
    // A handle at x 200 taken at 205 gives 5, which `onDrag` subtracts again, so the handle does
    // not jump to the finger.
    grip_ = onHandle ? event.position.x - handle->screenPosition().x : 0;
    if (!onHandle)
        onDrag(event);
}

void Slider::onDrag(const PointerEvent& event)
{
    if (!isInteractable())
        return;
    const Ref<UiRect> moving = handle ? handle : fill;
    const Ref<UiRect> track = moving ? moving->object()->parent()->getInParents<UiRect>() : rect();
    const Rect area = track->localRect();
    const float x = track->toLocal(event.position - Vec2(grip_, 0)).x;
    setValue(lerp(minValue, maxValue, inverseLerp(area.min().x, area.max().x, x)));
}

void Slider::onLateUpdate()
{
    Control::onLateUpdate();
    // The range and the parts are public fields that can change without a call, so the anchors are
    // refreshed each frame.
    placeParts();
}

float Slider::allowed(float wanted) const
{
    return clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
}

void Slider::placeParts()
{
    const float share = inverseLerp(minValue, maxValue, value());
    if (fill) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {share, 1};
    }
    if (handle) {
        handle->anchorMin = {share, 0};
        handle->anchorMax = {share, 1};
    }
}
