/// From graphics to triangles.
#pragma once

#include "platform/ui/detail/placement.h"
#include "platform/ui/detail/quad.h"

#include <span>

class DrawList;
class OverlayBatch;

namespace ui::detail {

/// Orders quads by their texture, keeping the order within each. For what may be drawn in any
/// order: copies of one colour, which blend alike whichever comes first, or glyphs, which do not
/// overlap. A text whose glyphs lie on several pages of the atlas then takes a draw for each page
/// rather than one for each glyph of each copy.
void groupByTexture(std::span<Quad> quads);

/// Appends a graphic with its shadow and outline, placed and coloured; each of the three is grouped
/// by texture.
void paint(const Graphic& graphic, const Surroundings& here, std::vector<Quad>& quads);

void paintCanvases(OverlayBatch& batch);

/// Stands quads up in the xy plane of `toWorld`.
void submitQuads(DrawList& list, const Mat4& toWorld, std::span<const Quad> quads);

}  // namespace ui::detail
