#pragma once

#include "platform/ui/ui_rect.h"

#include <optional>

namespace ui::detail {
struct Quad;
}

/// Something drawn in a rectangle. Disabling it leaves its children drawn.
class Graphic : public UiElement {
public:
    /// Copies of the graphic drawn behind it in one colour. They fade with it.
    struct Edge {
        Color color{0, 0, 0, 0.5f};
        Vec2 offset{1, -1};
    };

    Color color = colors::white;
    Color tint = colors::white;   ///< Multiplies `color`. A control writes its state here.
    bool touchable = true;        ///< Takes and blocks touches, however transparent it is.
    std::optional<Edge> shadow;   ///< One copy, at the offset.
    std::optional<Edge> outline;  ///< Eight copies: the offset mirrored, and straight out.

    /// For the canvas: appends the shape that fills `area`, in `color`, where one unit will cover
    /// `pixelsPerUnit` pixels.
    virtual void appendQuads(Rect area, float pixelsPerUnit,
                             std::vector<ui::detail::Quad>& quads) const = 0;
};
