/*
 * Moves the content under a dragging finger, then lets it fling, spring back or rest. The drag
 * handlers place the content directly, while `onLateUpdate` measures the speed that `coast` uses
 * after the finger lifts. The scroll itself is not stored but read from where the content lies.
 */
#include "platform/ui/scroll_view.h"

#include "platform/input/input.h"

namespace {

constexpr float slowestFling = 1;     ///< Units a second.
constexpr float speedSmoothing = 20;  ///< How fast a drag's speed forgets, per second.
constexpr float pullStiffness = 0.55f;

/// How far content follows a finger that is `pull` past the end: ever less, and never out of view.
float rubberBand(float pull, float viewHeight)
{
    // With a view 200 high, a pull of 100 moves the content about 43. The minimum of 1 keeps the
    // division valid for a view without height.
    const float reach = std::max(viewHeight, 1.0f);
    return sign(pull) * reach * (1 - 1 / (std::abs(pull) * pullStiffness / reach + 1));
}

}  // namespace

float ScrollView::scroll() const
{
    if (!content)
        return 0;
    const Vec2 contentTop = rect()->toLocal(content->toScreen(content->localRect().max()));
    return contentTop.y - rect()->localRect().max().y;
}

float ScrollView::maxScroll() const
{
    return content ? std::max(content->height() - rect()->height(), 0.0f) : 0;
}

void ScrollView::setScroll(float wanted)
{
    speed_ = 0;
    moveTo(clamp(wanted, 0, maxScroll()));
}

void ScrollView::onPress(const PointerEvent& /*event*/)
{
    speed_ = 0;
}

// Starts from where the finger was before this movement, so the `onDrag` that follows with the
// same event applies it. With scroll 50 and the finger at local y -20, `scrollAtZero` is 70; at y
// 10 the finger then asks for 80.
void ScrollView::onDragBegin(const PointerEvent& event)
{
    *drag_ = Drag{event.finger, scroll() - rect()->toLocal(event.position - event.delta).y};
    lastScroll_ = scroll();
    speed_ = 0;
}

void ScrollView::onDrag(const PointerEvent& event)
{
    const std::optional<Drag>& drag = *drag_;
    // The finger that began a drag last leads, and the others are ignored.
    if (!drag || drag->finger != event.finger)
        return;
    const float wanted = drag->scrollAtZero + rect()->toLocal(event.position).y;
    const float within = clamp(wanted, 0, maxScroll());
    moveTo(within + (elastic ? rubberBand(wanted - within, rect()->height()) : 0));
}

void ScrollView::onDragEnd(const PointerEvent& event)
{
    if (std::optional<Drag>& drag = *drag_; drag && drag->finger == event.finger)
        drag.reset();
}

void ScrollView::onDisable()
{
    drag_->reset();
    speed_ = 0;
}

void ScrollView::onLateUpdate()
{
    const float seconds = clocks::realDelta();
    if (!content || seconds <= 0)
        return;
    if (*drag_)
        speed_ = lerp(speed_, (scroll() - lastScroll_) / seconds, seconds * speedSmoothing);
    else if (input::wheel() != 0 && isUnderPointer())
        setScroll(scroll() - input::wheel() * wheelStep);
    else
        coast(seconds);
    lastScroll_ = scroll();
}

bool ScrollView::isUnderPointer() const
{
    const Ref<Object> hit = ui::hitAt(input::pointerPosition());
    return hit && hit->isWithin(object());
}

void ScrollView::moveTo(float wanted)
{
    if (content)
        content->anchoredPosition.y += wanted - scroll();
}

void ScrollView::coast(float seconds)
{
    const float now = scroll();
    const float within = clamp(now, 0, maxScroll());
    if (std::abs(now - within) > 0.01f) {
        if (elastic)
            moveTo(smoothDamp(now, within, speed_, elasticity, seconds));
        else
            setScroll(within);
    } else if (std::abs(speed_) >= slowestFling) {
        // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after a second, however many frames that took.
        speed_ *= std::pow(decelerationRate, seconds);
        const float next = now + speed_ * seconds;
        moveTo(elastic ? next : clamp(next, 0, maxScroll()));
    }
}
