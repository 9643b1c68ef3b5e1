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
    Rect bounds;
    int fontSize = 0;
    bool fits = true;
    bool cut = false;  ///< Lines were left out or a word was broken.
};

TextLayout layOutText(std::string_view source, const TextStyle& style, Vec2 box);

/// The room that the whole text wants at its font size, given this width to wrap in.
Vec2 measureText(std::string_view source, const TextStyle& style, float width);

/// `origin` is where the box's bottom left goes.
void appendGlyphQuads(const TextLayout& layout, Vec2 origin, Color color, float pixelsPerUnit,
                      std::vector<Quad>& quads);

}  // namespace ui::detail
