/// Texts and interfaces that stand in the world. Both lie in their object's xy plane, are read
/// looking along its +z, and are unlit, two-sided and never touched.
#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_style.h"

/// A text that never wraps. To face the camera, give its object the camera's rotation.
class WorldText : public Renderer {
public:
    std::string text;
    Shared<Font> font;  ///< Null: `Font::standard()`.
    /// A line is about `fontSize * characterSize / 10` metres high.
    int fontSize = 14;
    float characterSize = 1;
    bool bold = false;
    bool richText = true;
    Vec2 alignment = ui::center;  ///< The point of the text that lies at the object's origin.
    Color color = colors::white;
    /// Four copies behind the text, at the offset and its mirror images, in units of which a line
    /// is `fontSize` high: a rim that keeps the text readable on a ground of its own colour. They
    /// fade with `color`.
    std::optional<Graphic::Edge> outline;

    Bounds bounds() const override;
    void submit(DrawList& list) override;

private:
    TextStyle style() const;
    Mat4 textToWorld() const;
};

/// Draws the graphics of its tree, as a `Canvas` does. The size is that of its object's `UiRect`,
/// and a unit is a metre until the object is scaled down.
class WorldCanvas : public Renderer {
public:
    Bounds bounds() const override;
    void submit(DrawList& list) override;
};
