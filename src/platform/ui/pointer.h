/// Touches on the interface. Every finger is followed by itself, also at time scale 0.
///
/// A touch lands on the topmost touchable graphic. From that object upwards, the nearest one with
/// a press or click handler is *pressed*, and the nearest with a drag handler is *dragged*; both
/// keep the finger wherever it goes. If they are two objects, such as a button in a scroll view,
/// the start of the drag ends the press and there is no click.
///
/// A component takes part by deriving from the interfaces it needs.
#pragma once

#include "platform/scene/component.h"

struct PointerEvent {
    int finger = 0;         ///< The touch's id.
    Vec2 position{0};       ///< Screen pixels.
    Vec2 delta{0};          ///< Movement in this frame.
    Vec2 pressPosition{0};  ///< Where the finger came down.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPress(const PointerEvent& event) = 0;
    /// Follows every press, even if the touch is cancelled or the handler has been disabled.
    virtual void onRelease(const PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The finger was lifted from the object that it pressed.
    virtual void onClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// True to be dragged from the first movement, not only after a few pixels.
    virtual bool dragsAtOnce() const { return false; }
    virtual void onDragBegin(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onDragEnd(const PointerEvent& /*event*/) {}
};

/// Narrows where its object's tree can be touched. A refused touch goes to what lies beneath.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool acceptsTouchAt(Vec2 screenPoint) const = 0;
};

/// Presses as events, for a control that is held and needs no class of its own.
class PointerRelay : public BuiltinComponent, public PressHandler {
public:
    Event<const PointerEvent&> pressed;
    Event<const PointerEvent&> released;

    void onPress(const PointerEvent& event) override { pressed.raise(event); }
    void onRelease(const PointerEvent& event) override { released.raise(event); }
};

namespace ui {

/// The object whose graphic a touch here would land on; empty when it would reach the game.
Ref<Object> hitAt(Vec2 screenPoint);
/// The object that such a touch would press, or failing that drag; empty when there is none.
Ref<Object> receiverAt(Vec2 screenPoint);
/// Whether this finger came down on the interface. Valid from its first frame to its last.
bool holdsFinger(int finger);

}  // namespace ui
