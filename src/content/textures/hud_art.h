/// The pixel art of the HUD, and the neutral sprites of the UI kit.
#pragma once

#include "platform/core/utility.h"

struct Sprite;

namespace hud_art {

Shared<Sprite> heart();
Shared<Sprite> shield();
Shared<Sprite> cartridges();
Shared<Sprite> amberSigil();
Shared<Sprite> cobaltSeal();
Shared<Sprite> verdantCore();
Shared<Sprite> crosshair();
Shared<Sprite> hitMarker();
Shared<Sprite> stickBase();
Shared<Sprite> stickKnob();
/// White at the edges and clear in the middle, to be tinted.
Shared<Sprite> edgeGlow();

}  // namespace hud_art

/// "UIKit/UI_ButonNotr" and "UIKit/UI_PanelNotr": nine-slice, and near white to take a tint.
void registerUiKit();
