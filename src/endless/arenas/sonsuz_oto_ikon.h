/// Icons: the 64 × 64 pictures of auto-weapons, passives, rings and items, painted on first use.
#pragma once

#include "platform/core/utility.h"

#include <string_view>

struct Sprite;

namespace SonsuzOtoIkon {

/// Null when the id has no picture.
Shared<Sprite> Al(std::string_view id);
/// The icon of a passive, or else of the weapon or item of the same id.
Shared<Sprite> PasifIkon(std::string_view id);

/// Lists every painted icon, badge and portrait as a sprite under "Icons/".
void registerSprites();

}  // namespace SonsuzOtoIkon
