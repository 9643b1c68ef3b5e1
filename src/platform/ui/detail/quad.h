#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/utility.h"

#include <array>

class Texture;

namespace ui::detail {

/// Clockwise from the bottom left.
inline std::array<Vec2, 4> cornersOf(Rect rect)
{
    return {rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
}

/// What every graphic is made of. A triangle repeats a corner.
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    Shared<Texture> texture;  ///< Null is white.
    Color color = colors::white;
    bool snapsToPixels = false;  ///< A glyph is sharp only when its texels fall on pixels.
};

}  // namespace ui::detail
