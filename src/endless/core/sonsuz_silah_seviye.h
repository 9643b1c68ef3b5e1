/// Gun levels: up to five stat levels for each hand weapon, applied over its base values.
#pragma once

#include <string>
#include <string_view>

struct WeaponData;

namespace SonsuzSilahSeviye {

enum class Stat { Hasar, AtisHizi, Sarjor, Doldurma };

/// The levels a weapon has taken in each stat.
struct Sayac {
    int hasar = 0;
    int atis = 0;
    int sarjor = 0;
    int reload = 0;

    int Toplam() const { return hasar + atis + sarjor + reload; }
};

/// The total level of the weapon in hand, which strengthens its special effect.
inline int AktifOzelKademe = 0;

void Sifirla();
/// A weapon's total level.
int Seviye(std::string_view silahAdi);
int OzelKademe(std::string_view ad);
bool MaksMi(std::string_view silahAdi);
/// The weapon's counter, made with zeros when it is first asked for.
Sayac& SayacAl(std::string_view ad);

/// Draws the stat that a new card raises.
Stat RastgeleStat(const WeaponData& w);
void SeviyeVer(WeaponData& w, Stat stat);
/// Records the weapon's base values, once per run.
void TabanAl(const WeaponData& w);
/// Rewrites the weapon's live stats from its base values, its levels and the run's stats.
void Uygula(WeaponData& w);
/// The same for the weapon in hand.
void TumunuYenile();

std::string KartAciklamasi(const WeaponData& w, Stat stat);
std::string KartDegerKarsilastirmasi(const WeaponData& w, Stat stat);
std::string OzelMetin(const WeaponData& w);

}  // namespace SonsuzSilahSeviye
