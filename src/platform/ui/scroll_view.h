#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"

#include <optional>

/// Lets a finger drag and fling `content`, a child, up and down behind this object's rectangle.
class ScrollView : public UiElement, public PressHandler, public DragHandler {
public:
    Ref<UiRect> content;
    bool elastic = true;              ///< False: it stops dead at the ends.
    float elasticity = 0.1f;          ///< Seconds in which it springs back.
    float decelerationRate = 0.135f;  ///< The share of its speed that a fling keeps each second.
    float wheelStep = 90;             ///< Units for each notch of a mouse wheel.

    /// How far the content's top is above the view's: from 0 to `maxScroll`, or past while pulled.
    float scroll() const;
    float maxScroll() const;
    /// Jumps there, within the ends, and stands still.
    void setScroll(float scroll);

    void onPress(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    struct Drag {
        int finger;
        float scrollAtZero;  ///< The scroll that the finger would give at the view's pivot.
    };

    void onDisable() override;
    void onLateUpdate() override;
    bool isUnderPointer() const;
    void moveTo(float scroll);
    void coast(float seconds);

    Transient<std::optional<Drag>> drag_;
    float speed_ = 0;
    float lastScroll_ = 0;
};
