/// HUD style: the bronze frame and the pixel icons of the touch buttons, each drawn once.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Image;
class UiRect;
struct Sprite;

namespace HudStil {

/// None, dash, ground pound, punch, crosshair, jump, reload, weapon and pause.
enum class Ikon { Yok = -1, Atil, Cakil, Yumruk, Nisangah, Zipla, Doldur, Silah, Duraklat };

/// Null for `Yok`.
Shared<Sprite> IkonSprite(Ikon ikon);
/// The nine-slice frame: dark, or with `vurgu` orange.
Shared<Sprite> Cerceve(bool vurgu);

/// Dresses a button, as often as you like. Its own image turns invisible and stays the touch
/// target. With an icon its texts are hidden, unless `metniKoru`; one named "Sayac" is left alone.
void Giydir(Ref<UiRect> buton, Ikon ikon, bool vurgu = false, bool metniKoru = false);
/// What a button's texts keep clear of its sides, across and up: they stay inside the frame.
constexpr Vec2 MetinPayi{10, 8};
/// The image of a button's icon: the scene's own before the one `Giydir` adds. Null without one.
Ref<Image> IkonResmi(Ref<UiRect> buton);
/// The image of the frame that `Giydir` adds, or null before it.
Ref<Image> CerceveResmi(Ref<UiRect> buton);
/// Fits the button's texts inside the frame.
void MetniSigdir(Ref<UiRect> buton);
/// Sizes the button's icon, if it has one, to suit the button.
void IkonuBoyutla(Ref<UiRect> buton);

}  // namespace HudStil
