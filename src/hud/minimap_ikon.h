/// The minimap's icons: an arrow, a diamond and a chest, white with a dark outline, in one atlas.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/utility.h"

class Texture;
struct Sprite;

namespace MinimapIkon {

inline constexpr Rect UV_OK{0, 0, 1.0f / 3, 1};
inline constexpr Rect UV_ELMAS{1.0f / 3, 0, 1.0f / 3, 1};
inline constexpr Rect UV_SANDIK{2.0f / 3, 0, 1.0f / 3, 1};

Shared<Texture> IkonAtlas();
Shared<Sprite> IkonOkSprite();

}  // namespace MinimapIkon
