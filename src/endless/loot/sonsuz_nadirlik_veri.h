/// Rarities: their names, colours and level caps. An index out of range is clamped.
#pragma once

#include "platform/core/color.h"

#include <span>
#include <string>

enum class Nadirlik { Sikca, Nadir, Ender, Destansi, Efsanevi };

namespace SonsuzNadirlikVeri {

inline constexpr int ADET = static_cast<int>(Nadirlik::Efsanevi) + 1;

/// The index of the nearest rarity that there is.
constexpr int Kirp(int n)
{
    return clamp(n, 0, ADET - 1);
}

constexpr int Kirp(Nadirlik n)
{
    return Kirp(static_cast<int>(n));
}

/// Translated. Any index out of range has the first name.
std::string Ad(int n);
/// A crate of the rarity, as "ENDER  KASA": translated whole, since languages differ in word order
/// and in the adjective's agreement ("CAJA RARA").
std::string KasaAdi(int n);
Color Renk(int n);
Color Parlak(int n);
/// A card's background, and the width of its frame.
Color Zemin(int n);
float CerceveKalinlik(int n);
int MaksSeviye(int n);

/// Rolls a rarity of at least `tabanKademe`. Luck above 1 favours the rare end.
Nadirlik Cek(float sans, int tabanKademe);
/// Rolls an index in proportion to its weight; 0 when there is no weight at all.
int AgirlikliCek(std::span<const float> agirliklar);

}  // namespace SonsuzNadirlikVeri
