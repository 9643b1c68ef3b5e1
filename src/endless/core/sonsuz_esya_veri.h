/// Item data: the table of the items that chests give.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class Nadirlik;

namespace SonsuzEsyaVeri {

enum class Kategori { Saldiri, HayattaKalma, Hareket, Kaos };

struct Tanim {
    const char* id;
    const char* ad;  ///< The Turkish key: translate it when it is shown.
    Nadirlik nadirlik;
    Kategori kategori;
    std::string (*aciklama)(int seviye);
    void (*uygula)() = nullptr;   ///< Runs once for each level gained.
    bool (*uygunMu)() = nullptr;  ///< A further condition for being offered.
    int maksSeviyeOzel = 0;       ///< 0 leaves the cap to the rarity.

    std::string ikonId() const { return std::string("e_") + id; }
    int MaksSeviye() const;
};

std::span<const Tanim> Tumu();
const Tanim* Bul(std::string_view id);

/// Both change the player's maximum health.
void MaksCanEkle(int miktar);
void MaksCanYuzdeAzalt(float oran);

}  // namespace SonsuzEsyaVeri
