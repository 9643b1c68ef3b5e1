/*
 * Converts between a rectangle's stored anchors, offsets and pivot and the places these give on
 * screen. Each query asks `placementOf` anew, so there is no cached result to refresh after a
 * change.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene/roll.h"
#include "platform/ui/detail/placement.h"
#include "platform/ui/detail/quad.h"

using ui::detail::Placement;
using ui::detail::placementOf;

namespace {

/// Listed from the start, for the scans that look for every rectangle in the scene.
[[maybe_unused]] const bool rectsRolled = (keepRoll<UiRect>(), true);

}  // namespace

void UiRect::stretch(Vec2 margin)
{
    anchorMin = ui::bottomLeft;
    anchorMax = ui::topRight;
    setOffsets(margin, -margin);
}

void UiRect::setOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    // Offsets (10, 10) and (-10, -10) give a `sizeDelta` of -20 each way; with a central pivot the
    // position is 10 - 10 = 0.
    anchoredPosition = min + sizeDelta * pivot;
}

void UiRect::setSize(Vec2 size)
{
    // Takes off what the anchors already span: in a parent 400 wide, anchors from 0 to 1 and a
    // wanted width of 300 give -100.
    sizeDelta = size - placementOf(object()->parent().get()).area.size() * (anchorMax - anchorMin);
}

Rect UiRect::localRect() const
{
    return placementOf(object().get()).area;
}

Vec2 UiRect::toScreen(Vec2 localPoint) const
{
    return placementOf(object().get()).toScreen(localPoint);
}

Vec2 UiRect::toLocal(Vec2 screenPoint) const
{
    return placementOf(object().get()).toLocal(screenPoint);
}

void UiRect::setScreenPosition(Vec2 screenPoint)
{
    const Placement parent = placementOf(object()->parent().get());
    // Adds the distance from the present pivot to the wanted one, both in the parent's space, so
    // the anchors stay as they are.
    anchoredPosition += parent.toLocal(screenPoint) - ui::detail::pivotWithin(parent.area, *this);
}

std::array<Vec2, 4> UiRect::screenCorners() const
{
    const Placement placement = placementOf(object().get());
    std::array<Vec2, 4> corners = ui::detail::cornersOf(placement.area);
    for (Vec2& corner : corners)
        corner = placement.toScreen(corner);
    return corners;
}

Rect UiRect::screenBounds() const
{
    const Placement placement = placementOf(object().get());
    return placement.toScreen(placement.area);
}

bool UiRect::containsScreenPoint(Vec2 screenPoint) const
{
    return placementOf(object().get()).contains(screenPoint);
}
