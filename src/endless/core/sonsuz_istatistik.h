/// Statistics: the one road by which the player's side hurts an enemy, and its per-source tallies.
#pragma once

#include "platform/core/ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HealthSystem;
class Object;

namespace SonsuzIstatistik {

/// The source id of the hand gun and the player's own moves. Any other source is automatic.
inline constexpr std::string_view ElSilahi = "silah";

struct Kaynak {
    std::string id;
    std::string ad;  ///< The display name that came with its first hit.
    long long toplamHasar = 0;
    int oldurme = 0;

    /// The level of the auto-weapon with this id, at least 1.
    int Seviye() const;
};

/// An enemy type's name and its kills.
using DusmanSayimi = std::pair<std::string, int>;

/// While set, automatic sources roll no criticals.
inline bool KritikKapali = false;

/// Deals one hit, with criticals, item effects and life steal. It may kill, and strike others.
void Vur(std::string_view kaynakId, std::string_view kaynakAd, Ref<HealthSystem> hs, int hasar);
/// Counts a kill of this enemy's type.
void DusmanOldu(Ref<Object> g);
void Sifirla();

/// The run clock; 0 without a run.
float Sure();
const std::vector<Kaynak>& Kaynaklar();
const std::vector<DusmanSayimi>& DusmanOldurmeleri();
/// By damage and by kills, the largest first.
std::vector<Kaynak> SiraliKaynaklar();
std::vector<DusmanSayimi> SiraliDusmanlar();

/// A large number in few characters.
std::string Kisa(long long n);
/// Minutes and seconds.
std::string SureMetni(float saniye);

}  // namespace SonsuzIstatistik
