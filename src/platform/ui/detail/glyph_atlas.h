/// The pictures of the glyphs in use, each made at the size that it is shown at.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/utility.h"

class Texture;

namespace ui::detail {

class Typeface;

/// In pixels. Larger text is magnified from this.
inline constexpr int largestGlyph = 224;

struct AtlasGlyph {
    Shared<Texture> page;  ///< Null for a blank.
    Rect box;              ///< In pixels from the pen.
    Rect uvs;
};

/// Valid until the next frame.
const AtlasGlyph& atlasGlyph(const Typeface& face, char32_t character, int pixelSize, bool bold);

}  // namespace ui::detail
