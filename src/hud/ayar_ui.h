/// Settings interface: the font, the choice of labels and the widgets that settings screens share.
#pragma once

#include "platform/ui/builder.h"

namespace AyarUI {

/// The colour of the chosen one among several buttons.
inline constexpr Color SeciliRenk{0.55f, 0.28f, 0.08f};

Shared<::Font> Font();
/// Gives every text under `root` that font, and lets touches pass through it.
void FontUygula(Ref<Object> root);
/// The Turkish text, its Spanish translation if there is one, or else the English.
std::string T(std::string_view tr, std::string_view en);

/// A centred text that shrinks to fit its box.
ui::Builder<Label> Yazi(ui::Parent parent, std::string name, std::string_view text, Vec2 position,
                        Vec2 size, int fontSize);
/// A button with a bold caption named "Text".
ui::Builder<Button> Buton(ui::Parent parent, std::string name, std::string_view text, Vec2 position,
                          Vec2 size, int fontSize);

/// Hides `panel`, and returns the action that shows it again if it still exists.
std::function<void()> Gizle(Ref<Object> panel);

}  // namespace AyarUI
