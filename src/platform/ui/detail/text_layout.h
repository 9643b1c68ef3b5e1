/// Setting a text: lines, sizes and places, in canvas units and with no need of a picture.
#pragma once

#include "platform/ui/detail/markup.h"
#include "platform/ui/detail/quad.h"

namespace ui::detail {

struct PlacedGlyph {
    Letter letter;
    const Typeface* face = nullptr;
    float size = 0;
    float advance = 0;
    Vec2 pen{0};  ///< On the baseline.
};

/// Places are from the bottom left of the box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float pixelsPerUnit = 0;  ///< Of the pixels that the pens lie whole pixels apart on, or 0.
    Rect bounds;
    int fontSize = 0;
    bool fits = true;
    bool cut = false;  ///< Lines were left out or a word was broken.
};

/// With `pixelsPerUnit`, each glyph advances by the whole pixels that it is drawn with, and the
/// lines start on whole pixels from the box's corner, so that every letter keeps the same gap.
TextLayout layOutText(std::string_view source, const TextStyle& style, Vec2 box,
                      float pixelsPerUnit = 0);

/// The room that the whole text wants at its font size, given this width to wrap in.
Vec2 measureText(std::string_view source, const TextStyle& style, float width,
                 float pixelsPerUnit = 0);

/// `origin` is where the box's bottom left goes.
void appendGlyphQuads(const TextLayout& layout, Vec2 origin, Color color, float pixelsPerUnit,
                      std::vector<Quad>& quads);

}  // namespace ui::detail
