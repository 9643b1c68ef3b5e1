/// The settings screens' font and labels.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string>
#include <string_view>

class Font;
class Object;

namespace AyarUI {

Shared<::Font> Font();
/// Gives every text under `root` that font, and lets touches pass through it.
void FontUygula(Ref<Object> root);
/// The Turkish text, its Spanish translation if there is one, or else the English.
std::string T(std::string_view tr, std::string_view en);

}  // namespace AyarUI
