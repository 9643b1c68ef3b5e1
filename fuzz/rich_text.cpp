/// Rich text: any text, tags or not, is set into a box and drawn with finite corners, whatever the
/// style. The first five bytes choose the style, the box and the screen's scale; the rest is the
/// text. A frame passes after each, as in the game, so that the glyph pages can start afresh.
#include "fuzz/check.h"
#include "platform/scene/frame.h"
#include "platform/ui/detail/text_layout.h"

#include <cmath>
#include <cstdint>

namespace {

bool finite(Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

TextStyle styleOf(uint8_t flags, uint8_t size)
{
    TextStyle style;
    style.font = flags & 1 ? Font::pixel() : Font::standard();
    style.fontSize = 1 + size % 96;
    style.bold = flags & 2;
    style.italic = flags & 4;
    style.wrap = flags & 8;
    style.truncate = flags & 16;
    style.richText = !(flags & 32);
    style.lineSpacing = flags & 64 ? 0.8f : 1.2f;
    if (flags & 128)
        style.bestFit = {.minSize = 4, .maxSize = style.fontSize};
    return style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t header = 5;
    if (size < header)
        return 0;
    const TextStyle style = styleOf(data[0], data[1]);
    const Vec2 box(static_cast<float>(data[2]) * 8, static_cast<float>(data[3]) * 4);
    const float pixelsPerUnit = 0.25f + static_cast<float>(data[4]) / 32;
    const std::string_view source(reinterpret_cast<const char*>(data) + header, size - header);

    const auto letters = ui::detail::readMarkup(source, style);
    check(letters.size() <= source.size(), "a letter comes from at least one byte");

    const ui::detail::TextLayout layout = ui::detail::layOutText(source, style, box);
    check(layout.glyphs.size() <= letters.size(), "every glyph is one of the letters");
    check(finite(layout.bounds.min()) && finite(layout.bounds.max()), "the text has a place");
    for (const ui::detail::PlacedGlyph& glyph : layout.glyphs)
        check(finite(glyph.pen) && std::isfinite(glyph.advance), "every glyph has a place");
    check(finite(ui::detail::measureText(source, style, box.x)), "the text has a size");

    std::vector<ui::detail::Quad> quads;
    ui::detail::appendGlyphQuads(layout, Vec2(10, 20), colors::white, pixelsPerUnit, quads);
    check(quads.size() <= layout.glyphs.size(), "a glyph is drawn at most once");
    for (const ui::detail::Quad& quad : quads) {
        for (const Vec2 corner : quad.corners)
            check(finite(corner), "every glyph is drawn in a place");
    }
    frame::step(1.0f / 60);
    return 0;
}
