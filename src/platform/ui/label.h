#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text_style.h"

namespace ui::detail {
struct TextLayout;
}

/// A text in a rectangle. Unlike an image it starts out not `touchable`. Writing its fields costs
/// nothing: it is set anew only when it is drawn or measured and something has changed.
class Label : public Graphic, public TextStyle {
public:
    Label() { touchable = false; }

    std::string text;  ///< UTF-8.

    /// The longest line, were nothing wrapped. Both measure at `fontSize`, ignoring best fit.
    float preferredWidth() const;
    /// All the lines, at the rectangle's present width.
    float preferredHeight() const;

    /// The text without its tags.
    std::string plainText() const;
    /// The size that best fit has chosen, or else `fontSize`.
    int drawnSize() const;
    /// The box round the lines that are drawn, in local space.
    Rect textBounds() const;
    /// The same box on the screen.
    Rect screenTextBounds() const;
    /// False when lines are left out, a word is broken or the text leaves the rectangle.
    bool fits() const;
    /// True when lines are left out or a word is broken, wherever the text ends up.
    bool isCut() const;

    void appendQuads(Rect area, float pixelsPerUnit,
                     std::vector<ui::detail::Quad>& quads) const override;

private:
    struct Cache;

    void onCreate() override;

    /// Of the screen that the text is drawn on: the glyphs advance by whole pixels of it.
    float pixelsPerUnit() const;
    const ui::detail::TextLayout& layoutFor(Vec2 box, float pixelsPerUnit) const;

    mutable Shared<const Cache> cache_;
};
