/// Item icons: the pictures of items, limit-break loot and evolutions, behind `SonsuzOtoIkon`.
#pragma once

#include "platform/core/utility.h"

#include <string_view>

class IconCanvas;
struct Sprite;

namespace SonsuzEsyaIkon {

/// A picture under "EsyaIkon/" if there is one, else the painted icon, else null.
Shared<Sprite> Al(std::string_view id);
/// False, with the canvas untouched, when no painter knows the id.
bool Ciz(IconCanvas& px, std::string_view id);

}  // namespace SonsuzEsyaIkon
