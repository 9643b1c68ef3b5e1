/// The game's two fonts.
#pragma once

#include "platform/core/utility.h"

class Font;

namespace ZivoFont {

/// The pixel font of titles, buttons and the HUD.
Shared<Font> Baslik();
/// The font of longer texts.
Shared<Font> Govde();
/// The font of the HUD's weapon name, so that what is added to a scene matches its HUD; `yedek`
/// where the scene has none.
Shared<Font> Hud(Shared<Font> yedek);

}  // namespace ZivoFont
