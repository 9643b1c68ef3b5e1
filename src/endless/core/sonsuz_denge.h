/// Balance: the endless mode's formulas and caps.
#pragma once

#include "endless/core/sonsuz_stat.h"

#include <array>

namespace SonsuzDenge {

/// By rarity: its weight in a draw, its chest's base price, and its items' highest level.
inline constexpr std::array<float, 5> NADIRLIK_AGIRLIK{60, 25, 10, 4, 0.8f};
inline constexpr std::array<int, 5> KASA_TABAN_FIYAT{30, 65, 130, 260, 500};
inline constexpr std::array<int, 5> ITEM_MAKS_SEVIYE{5, 4, 3, 2, 2};

/// A stat channel's base, and its clamp.
float Taban(SonsuzStat::Kanal k);
float Kirp(SonsuzStat::Kanal k, float v);

/// Rolls a damage multiplier: 1 when the hit is not critical.
float KritikCarpani(float sans, float hasarCarpani);
/// The warm-up factor of the enemy curves at minute `dk`.
float Isinma(float dk, float dk0Carpan);
/// The auto-weapons' range factor at the run's present time.
float OtoMenzil();
/// The most targets that one area strike may hit.
int AlanHedefTavani(int seviye);
/// The chance that a chest opens for free.
float AnahtarSansi(int seviye);
int KasaFiyati(int nadirlikIndex, int acilanKasaSayisi);
float GumusKazanc(float taban, float zorluk, float gumusCarpan);
/// The most maximum health that blood magic, and critical chance that the dice, may add in a run.
float KanBuyusuCanTavani(int seviye);
float ZarKritikTavani(int seviye);
/// The run's health multiplier, softened for elites.
float ElitZorlukCarpani(float hpCarpan);
/// The most health that may be healed, and stolen, in a second.
float SurekliIyilesmeTavani(float maksCan, float zorluk);
float CanCalmaTavani(float kademe, float zorluk, float maksCan);

}  // namespace SonsuzDenge
