/// From graphics to triangles.
#pragma once

#include "platform/ui/detail/placement.h"
#include "platform/ui/detail/quad.h"

#include <span>

class DrawList;
class OverlayBatch;

namespace ui::detail {

/// Appends a graphic with its shadow and outline, placed and coloured.
void paint(const Graphic& graphic, const Surroundings& here, std::vector<Quad>& quads);

void paintCanvases(OverlayBatch& batch);

/// Stands quads up in the xy plane of `toWorld`.
void submitQuads(DrawList& list, const Mat4& toWorld, std::span<const Quad> quads);

}  // namespace ui::detail
