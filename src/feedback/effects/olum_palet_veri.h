/// Death palettes: the colours into which each kind of enemy bursts.
#pragma once

#include "platform/core/color.h"

#include <array>
#include <optional>
#include <string_view>

/// Four colours whose alpha is not opacity but the weight with which each is picked.
using Palette = std::array<Color, 4>;

namespace OlumPaletVeri {

/// By the exact name of the kind's object.
std::optional<Palette> Bul(std::string_view ad);

}  // namespace OlumPaletVeri
