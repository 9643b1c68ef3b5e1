/// Rarities: their names, colours and level caps. An index out of range is clamped.
#pragma once

#include "platform/core/color.h"

#include <string>

enum class Nadirlik { Sikca, Nadir, Ender, Destansi, Efsanevi };

namespace SonsuzNadirlikVeri {

std::string Ad(int n);
Color Renk(int n);
Color Parlak(int n);
/// A card's background, and the width of its frame.
Color Zemin(int n);
float CerceveKalinlik(int n);
int MaksSeviye(int n);

}  // namespace SonsuzNadirlikVeri
