/// Record table: the ten best endless runs on this device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SonsuzSkor {

inline constexpr int TabloBoyu = 10;

struct Kayit {
    std::string kosuId{};
    std::string oyuncu{};
    int kill = 0;
    int seviye = 0;
    float sure = 0;       ///< In seconds.
    std::string tarih{};  ///< The day it was made, as "dd.MM.yyyy".

    bool operator==(const Kayit&) const = default;
};

struct Sarmal {
    std::vector<Kayit> liste;
};

/// The table, read on first use.
Sarmal& Yukle();
void Kaydet();
/// Reads a stored table: malformed text reads as an empty one, and of the well-formed records it
/// keeps the `TabloBoyu` best plausible ones, the best first.
Sarmal Oku(std::string_view saklanan);
/// The stored text of a table, which `Oku` reads back.
std::string Yaz(const Sarmal& tablo);
/// Makes or raises this run's record, unless its numbers are implausible.
void KosuGuncelle(std::string_view kosuId, int kill, int seviye, float sure);
bool MakulMu(int kill, int seviye, float sure);
/// The best `n` records, the best first.
std::vector<Kayit> IlkN(int n);
/// Only kills score.
int Puan(int kill);
/// Sorts the best first, ties in their order, and drops all but the best `n`.
void EnIyileriTut(std::vector<Kayit>& kayitlar, int n);
int EnIyiKill();

/// Start-up hook, before the world leaderboard starts: offers it the best local run.
void DunyayaTasi();

}  // namespace SonsuzSkor
