/*
 * Derives a control's state from its groups, its finger count and the hovered object, and shows it
 * as a tint. The tint is set at once on start, eased every late update and put back to white on
 * disabling.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas.h"
#include "platform/ui/detail/dispatch.h"

namespace {

constexpr float tintSeconds = 0.1f;

Color moveTowards(Color from, Color to, float maxStep)
{
    return {::moveTowards(from.r, to.r, maxStep), ::moveTowards(from.g, to.g, maxStep),
            ::moveTowards(from.b, to.b, maxStep), ::moveTowards(from.a, to.a, maxStep)};
}

}  // namespace

bool Control::isInteractable() const
{
    if (!interactable || !isRunning())
        return false;
    // Begins at the control's own object; one running group that is not interactable is enough,
    // however far up.
    for (Ref<Object> above = object(); above; above = above->parent()) {
        const Ref<UiGroup> group = above->get<UiGroup>();
        if (group && group->isRunning() && !group->interactable)
            return false;
    }
    return true;
}

void Control::onPress(const PointerEvent& /*event*/)
{
    // A count, so lifting one of two fingers leaves the control pressed.
    ++*fingers_;
}

void Control::onRelease(const PointerEvent& /*event*/)
{
    --*fingers_;
}

void Control::onStart()
{
    if (!target)
        target = get<Graphic>();
    if (target && showsTints)
        target->tint = wantedTint();
}

void Control::onDisable()
{
    if (target)
        target->tint = colors::white;
}

void Control::onLateUpdate()
{
    // A frame of 0.02 s allows a step of 0.2 per channel, so 1 reaches 0.78 in two frames.
    if (target && showsTints)
        target->tint = moveTowards(target->tint, wantedTint(), clocks::realDelta() / tintSeconds);
}

Color Control::wantedTint() const
{
    if (!isInteractable())
        return tints.disabled;
    if (isPressed())
        return tints.pressed;
    return ui::detail::hoveredObject() == object() ? tints.highlighted : tints.normal;
}
