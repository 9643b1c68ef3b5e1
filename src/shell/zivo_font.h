/// The game's two fonts.
#pragma once

#include "platform/core/utility.h"

class Font;

namespace ZivoFont {

/// The pixel font of titles, buttons and the HUD.
Shared<Font> Baslik();
/// The font of longer texts.
Shared<Font> Govde();

}  // namespace ZivoFont
