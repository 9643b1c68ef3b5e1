/*
 * Draws texts and whole interface trees as quads in the world. Both classes build the quads in a
 * flat plane of their own, and one matrix then carries them into the world; `bounds` uses the same
 * matrix, so it follows the object.
 */
#include "platform/ui/world_text.h"

#include "platform/ui/detail/paint.h"
#include "platform/ui/detail/text_layout.h"

using namespace ui::detail;

namespace {

constexpr float metresPerFontUnit = 0.1f;
/// A multiple of the pixel font's grid, so that its dots stay square.
constexpr float glyphPixels = 48;

Bounds flatBounds(Rect area, const Mat4& toWorld)
{
    return Bounds::between(Vec3(area.min(), 0), Vec3(area.max(), 0)).transformed(toWorld);
}

}  // namespace

Bounds WorldText::bounds() const
{
    return flatBounds(layOutText(text, style(), Vec2(0)).bounds, textToWorld());
}

void WorldText::submit(DrawList& list)
{
    std::vector<Quad> glyphs;
    // Font size 14 gives about 3.4 pixels a unit; the minimum of 1 prevents a division by zero.
    const float pixelsPerUnit = glyphPixels / static_cast<float>(std::max(fontSize, 1));
    appendGlyphQuads(layOutText(text, style(), Vec2(0)), Vec2(0), color, pixelsPerUnit, glyphs);
    groupByTexture(glyphs);
    if (!outline) {
        submitQuads(list, textToWorld(), glyphs);
        return;
    }
    // The rim first, so that the letters lie over it, and all in one draw for each of the glyphs'
    // pages: the rim's copies are of one colour.
    std::vector<Quad> quads;
    // The corners of this square are (-1, -1) to (1, 1), the four signs by which the offset is
    // mirrored.
    for (const Vec2 mirror : cornersOf({-1, -1, 2, 2})) {
        for (Quad copy : glyphs) {
            for (Vec2& corner : copy.corners)
                corner += outline->offset * mirror;
            // The two alphas multiply: a rim of 0.5 round a text of 0.5 is drawn at 0.25.
            copy.color = outline->color.withAlpha(outline->color.a * copy.color.a);
            quads.push_back(std::move(copy));
        }
    }
    groupByTexture(quads);
    // Appended after the grouping, since grouping them together could put letters beneath the rim.
    quads.insert(quads.end(), glyphs.begin(), glyphs.end());
    submitQuads(list, textToWorld(), quads);
}

TextStyle WorldText::style() const
{
    TextStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.bold = bold;
    style.alignment = alignment;
    style.wrap = false;
    style.richText = richText;
    return style;
}

Mat4 WorldText::textToWorld() const
{
    // The right-hand factor applies first: font units become metres, then the object places them.
    return object()->worldMatrix() *
           placement(Vec3(0), {}, Vec3(characterSize * metresPerFontUnit));
}

Bounds WorldCanvas::bounds() const
{
    return flatBounds(placementOf(object().get()).area, object()->worldMatrix());
}

void WorldCanvas::submit(DrawList& list)
{
    std::vector<Quad> quads;
    // Only the area is taken over. The object's position, rotation and scale enter once, through
    // the matrix given to `submitQuads`.
    const Placement flat{.area = placementOf(object().get()).area};
    forEachGraphic(*object(), flat, [&](const Graphic& graphic, const Surroundings& here) {
        paint(graphic, here, quads);
    });
    submitQuads(list, object()->worldMatrix(), quads);
}
