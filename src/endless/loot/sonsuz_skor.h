/// Record table: the ten best endless runs on this device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SonsuzSkor {

struct Kayit {
    std::string kosuId{};
    std::string oyuncu{};
    int kill = 0;
    int seviye = 0;
    float sure = 0;       ///< In seconds.
    std::string tarih{};  ///< The day it was made, as "dd.MM.yyyy".
};

struct Sarmal {
    std::vector<Kayit> liste;
};

/// The table, read on first use. Malformed stored text reads as an empty one.
Sarmal& Yukle();
void Kaydet();
/// Makes or raises this run's record, unless its numbers are implausible.
void KosuGuncelle(std::string_view kosuId, int kill, int seviye, float sure);
bool MakulMu(int kill, int seviye, float sure);
/// The best `n` records, the best first.
std::vector<Kayit> IlkN(int n);
/// Only kills score.
int Puan(int kill);
int EnIyiKill();

/// Start-up hook, before the world leaderboard starts: offers it the best local run.
void DunyayaTasi();

}  // namespace SonsuzSkor
