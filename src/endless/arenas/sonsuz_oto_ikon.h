/// Icons: the 64 × 64 pictures of auto-weapons, passives, rings and items, painted on first use.
#pragma once

#include "platform/core/utility.h"

#include <string_view>

struct Sprite;

namespace SonsuzOtoIkon {

/// Null when the id has no picture.
Shared<Sprite> Al(std::string_view id);
Shared<Sprite> PasifIkon(std::string_view id);

}  // namespace SonsuzOtoIkon
