/// Rectangles: where the objects of an interface lie. Units are the canvas's, and y is up.
#pragma once

#include "platform/scene/component.h"

#include <array>

/// Points of a rectangle as fractions of its size: anchors, pivots and text alignments.
namespace ui {
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
}  // namespace ui

/// Places its object within the rectangle of its parent. Everything derived from the fields is
/// worked out when asked for, so it is right straight after any change.
///
/// The object's own *position* plays no part: use `anchoredPosition` or `screenPosition`. Its local
/// scale and roll do, about the pivot.
class UiRect : public BuiltinComponent {
public:
    /// Two points of the parent. When they differ, the rectangle grows with the parent.
    Vec2 anchorMin = ui::center;
    Vec2 anchorMax = ui::center;
    Vec2 pivot = ui::center;
    Vec2 anchoredPosition{0};  ///< Of the pivot, from the matching point between the anchors.
    Vec2 sizeDelta{100};       ///< How much larger it is than the span of its anchors.

    void setAnchor(Vec2 point) { anchorMin = anchorMax = point; }
    /// Covers the parent, less a margin at each side.
    void stretch(Vec2 margin = Vec2(0));

    /// The same state as corners: bottom left from `anchorMin`, top right from `anchorMax`.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);

    Vec2 size() const { return localRect().size(); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Makes `size()` exactly this, whatever the anchors.
    void setSize(Vec2 size);
    /// In local space, whose origin is the pivot.
    Rect localRect() const;

    /// Degrees, anticlockwise.
    void setAngle(float degrees) { object()->setLocalRotation(euler(0, 0, degrees)); }
    void setScale(float scale) { object()->setLocalScale(scale); }

    /// Screen space is pixels from the bottom left, the same for every overlay canvas.
    Vec2 toScreen(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 screenPoint) const;
    /// Of the pivot.
    Vec2 screenPosition() const { return toScreen(Vec2(0)); }
    void setScreenPosition(Vec2 screenPoint);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> screenCorners() const;
    /// The upright box round the corners.
    Rect screenBounds() const;
    bool containsScreenPoint(Vec2 screenPoint) const;
};

/// The base of the components that live on a rectangle.
class UiElement : public BuiltinComponent {
public:
    /// The object's rectangle, which is added if it has none.
    Ref<UiRect> rect() const { return object()->getOrAdd<UiRect>(); }

protected:
    void onCreate() override { rect(); }
};
