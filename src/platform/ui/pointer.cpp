/*
 * Turns each frame's touches into press, click and drag calls on the objects of the interface.
 * `dispatchTouches` hands every touch to `follow`, which makes a grip, keyed by the touch's id,
 * when the touch begins on a graphic; later phases find their targets in that grip instead of
 * searching again. A drag may end the press early, and the lift then decides about the click. The
 * grips and the hovered object live in one `Pointers` that lasts between frames, while `hitAt` and
 * `receiverAt` search the canvases afresh at each call.
 */
#include "platform/ui/pointer.h"

#include "platform/input/input.h"
#include "platform/ui/detail/dispatch.h"
#include "platform/ui/detail/placement.h"

#include <map>

namespace ui {
namespace {

constexpr float dragThreshold = 10;  ///< Pixels.

/// A finger that came down on the interface.
struct Grip {
    Vec2 pressPosition{0};
    // Emptied when the press ends, which also rules out a click once a drag of another object has
    // begun.
    Ref<Object> pressed;
    // The handlers that were listed at the press. Keeping the list lets the release reach them
    // even if they have stopped running since.
    std::vector<Ref<PressHandler>> awaitingRelease;
    Ref<Object> dragged;
    bool dragging = false;
};

struct Pointers {
    std::map<int, Grip> grips;
    std::vector<int> justLifted;
    Vec2 lastPosition{0};
    Ref<Object> hovered;
};

template <class Handler>
std::vector<Ref<Handler>> handlersOn(Ref<Object> object)
{
    if (!object)
        return {};
    std::vector<Ref<Handler>> handlers = object->getAll<Handler>();
    std::erase_if(handlers,
                  [](Ref<Handler> it) { return !it.template as<Component>()->isRunning(); });
    return handlers;
}

template <class... Handler>
Ref<Object> nearestWith(Ref<Object> object)
{
    // One of the handler types is enough: the climb goes on only while the object has none of
    // them, and ends empty above the root.
    while (object && (handlersOn<Handler>(object).empty() && ...))
        object = object->parent();
    return object;
}

Ref<Object> pressTarget(Ref<Object> hit)
{
    return nearestWith<PressHandler, ClickHandler>(hit);
}

/// Any handler may destroy the next, or throw.
template <class Handler>
void tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event)
{
    for (const Ref<Handler>& handler : handlers) {
        if (handler)
            contain("A touch handler", [&] { ((*handler).*method)(event); });
    }
}

template <class Handler>
void tell(Ref<Object> object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event)
{
    // The list is made before the first call, so a handler that an earlier one switches on or off
    // does not change who hears this event.
    tell(handlersOn<Handler>(object), method, event);
}

bool filtersAccept(Ref<Object> object, Vec2 point)
{
    // A filter on any ancestor can refuse, and one that is not running has no say.
    for (; object; object = object->parent()) {
        for (const Ref<HitFilter>& filter : handlersOn<HitFilter>(object)) {
            if (!filter->acceptsTouchAt(point))
                return false;
        }
    }
    return true;
}

bool takesTouch(const Graphic& graphic, const detail::Surroundings& here, Vec2 point)
{
    // The climb through the parents comes last, so only graphics that pass the cheaper tests pay
    // for it.
    return graphic.touchable && here.blocksTouches && here.placement.contains(point) &&
           (!here.clip || here.clip->contains(point)) && filtersAccept(graphic.object(), point);
}

void press(Grip& grip, Ref<Object> hit, const PointerEvent& event)
{
    grip.pressPosition = event.position;
    grip.pressed = pressTarget(hit);
    grip.dragged = nearestWith<DragHandler>(hit);
    grip.awaitingRelease = handlersOn<PressHandler>(grip.pressed);
    tell(grip.awaitingRelease, &PressHandler::onPress, event);
}

void endPress(Grip& grip, const PointerEvent& event)
{
    // The grip is emptied before anyone is called. When a drag has already ended the press, the
    // call from `lift` finds an empty list and tells nobody twice.
    grip.pressed = {};
    tell(std::exchange(grip.awaitingRelease, {}), &PressHandler::onRelease, event);
}

bool startsDrag(const Grip& grip, Vec2 position)
{
    // The distance is measured from the press, not added up. Pressed at (100, 100), a finger at
    // (106, 108) is 10 pixels away and starts the drag; at (105, 105) it is about 7 away and does
    // not.
    return std::ranges::any_of(handlersOn<DragHandler>(grip.dragged), [&](Ref<DragHandler> it) {
        return it->dragsAtOnce() || distance(position, grip.pressPosition) >= dragThreshold;
    });
}

void drag(Grip& grip, const PointerEvent& event)
{
    if (!grip.dragging) {
        if (!startsDrag(grip, event.position))
            return;
        grip.dragging = true;
        // An object that is both pressed and dragged keeps its press, so it can still be clicked
        // after the drag.
        if (grip.pressed != grip.dragged)
            endPress(grip, event);
        tell(grip.dragged, &DragHandler::onDragBegin, event);
    }
    tell(grip.dragged, &DragHandler::onDrag, event);
}

void lift(Grip& grip, const PointerEvent& event, bool mayClick)
{
    const Ref<Object> pressed = grip.pressed;
    // Settled before `onRelease` runs, as a handler may move or remove what lies under the finger.
    // Press targets are compared, not hits, so lifting over another graphic of the same button
    // still counts.
    const bool clicks = mayClick && pressed && pressTarget(hitAt(event.position)) == pressed;
    endPress(grip, event);
    if (clicks)
        tell(pressed, &ClickHandler::onClick, event);
    if (grip.dragging)
        tell(grip.dragged, &DragHandler::onDragEnd, event);
}

void follow(Pointers& pointers, const Touch& touch)
{
    PointerEvent event{touch.id, touch.position, touch.delta, touch.position};
    if (touch.phase == TouchPhase::Began) {
        // A touch that begins on nothing gets no grip, so its later phases are dropped below, even
        // if it moves over the interface.
        if (const Ref<Object> hit = hitAt(touch.position))
            press(pointers.grips[touch.id], hit, event);
        return;
    }
    const auto found = pointers.grips.find(touch.id);
    if (found == pointers.grips.end())
        return;
    Grip& grip = found->second;
    event.pressPosition = grip.pressPosition;
    // Comes before the lift, so movement in the last frame can still start a drag and cancel the
    // click.
    if (touch.delta != Vec2(0))
        drag(grip, event);
    if (touch.lifted()) {
        lift(grip, event, touch.phase == TouchPhase::Ended);
        pointers.justLifted.push_back(touch.id);
    }
}

void trackHover(Pointers& pointers)
{
    const Vec2 position = input::pointerPosition();
    // While a finger is down nothing is hovered. `lastPosition` is kept up all the same, so
    // hovering resumes only when the pointer next moves.
    if (!input::touches().empty())
        pointers.hovered = {};
    else if (position != pointers.lastPosition)
        pointers.hovered = pressTarget(hitAt(position));
    pointers.lastPosition = position;
}

}  // namespace

Ref<Object> hitAt(Vec2 screenPoint)
{
    Ref<Object> topmost;
    for (const Ref<Canvas>& canvas : detail::runningCanvases()) {
        if (!canvas->touchable)
            continue;
        detail::forEachGraphic(*canvas,
                               [&](const Graphic& graphic, const detail::Surroundings& here) {
                                   // Each match replaces the one before, so the result depends on
                                   // canvases and graphics being visited from back to front.
                                   if (takesTouch(graphic, here, screenPoint))
                                       topmost = graphic.object();
                               });
    }
    return topmost;
}

Ref<Object> receiverAt(Vec2 screenPoint)
{
    const Ref<Object> hit = hitAt(screenPoint);
    const Ref<Object> pressed = pressTarget(hit);
    return pressed ? pressed : nearestWith<DragHandler>(hit);
}

bool holdsFinger(int finger)
{
    return immortal<Pointers>().grips.contains(finger);
}

void detail::dispatchTouches()
{
    Pointers& pointers = immortal<Pointers>();
    // A grip outlives its finger by the rest of that frame, for `holdsFinger`.
    for (const int finger : std::exchange(pointers.justLifted, {}))
        pointers.grips.erase(finger);
    // Runs after the erasing, so that an id used again starts with a fresh grip.
    for (const Touch& touch : input::touches())
        follow(pointers, touch);
    trackHover(pointers);
}

Ref<Object> detail::hoveredObject()
{
    return immortal<Pointers>().hovered;
}

}  // namespace ui
