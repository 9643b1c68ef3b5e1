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
/// The flash of a hit and the pulse of low health: frames that darken the screen's edges, with a
/// brighter seam on their inner side, so that they read on every place's palette.
Shared<Sprite> hurtFrame();
Shared<Sprite> woundedFrame();

}  // namespace hud_art

/// "UIKit/UI_ButonNotr" and "UIKit/UI_PanelNotr": nine-slice, and near white to take a tint.
void registerUiKit();
