/// What the controls guide is drawn with: its colours, its balloons, the look area's arrow, the
/// rings and leaders, and the pixel sprites of those, each built once and placed by the guide.
#pragma once

#include "platform/ui/builder.h"

class Image;
class Label;
class UiRect;

namespace rehber {

/// Rings, leaders, the arrow, the titles and the tap prompt.
constexpr Color ALTIN{1, 0.8f, 0.32f};
/// Under the leaders and the arrow's body.
constexpr Color GOLGE{0.05f, 0.03f, 0.03f, 0.92f};
/// The lines under the titles.
constexpr Color YAZI_RENGI{0.96f, 0.93f, 0.88f};
/// How far a ring grows as it pulses.
constexpr float HALKA_NABZI = 1.08f;

/// A picture that lets touches through.
ui::Builder<Image> Img(ui::Parent parent, std::string name, Color color = colors::white);
/// A text of the guide: wrapped, cut at its bottom and outlined in black.
ui::Builder<Label> Yazi(ui::Parent parent, std::string name, std::string_view text, Color color);
/// The HUD's pixel frame, stretched over `parent`.
void CerceveKur(ui::Parent parent);

/// A balloon with its title, its line under it when `alt` is not empty, and the icon of the
/// control named `hedef`, if it has one.
Ref<UiRect> BalonKur(ui::Parent layer, std::string_view hedef, std::string_view baslik,
                     std::string_view alt);
/// On a window so small that a balloon's texts would read only a few pixels high, with `olcek`
/// the screen's pixels to a balloon's unit, each may grow up to a readable size, as far as it fits
/// in the balloon; elsewhere they keep their own sizes.
void BalonYazilariniSigdir(const Ref<UiRect>& balon, float olcek);

/// The look area's double-headed arrow.
Ref<UiRect> OkKur(ui::Parent layer);
/// A control's ring, sized where it is placed.
Ref<UiRect> HalkaKur(ui::Parent layer);
/// A leader, or its shadow, laid from its left end.
Ref<UiRect> CizgiKur(ui::Parent layer, std::string name, Color color);
/// Lays a leader from `from` to `to`.
void CizgiYerlestir(const Ref<UiRect>& line, Vec2 from, Vec2 to, float thickness);

}  // namespace rehber
