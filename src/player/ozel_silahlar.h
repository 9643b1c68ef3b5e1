/// Special weapons: the catalogue of the five guns that the shop sells besides the ordinary ones.
#pragma once

#include "player/weapon_data.h"

#include <span>
#include <string_view>

namespace OzelSilahlar {

struct Tanim {
    std::string_view ad{};  ///< The same as its record's `weaponName`.
    int fiyat = 0;
    std::string_view aciklama{};    ///< The shop's description, untranslated.
    std::string_view istatistik{};  ///< The shop's line of figures, untranslated.
    std::string_view modelYolu{};
    int hasar = 0;
    float atisHizi = 0;
    AmmoType mermi = AmmoType::Slug;
    int sarjor = 0;
    float reload = 0;
    float menzil = 0;
    int sacma = 1;
    float sacilma = 0;
    float sesTonu = 1;
    float tepme = 1;
    float ekranSarsinti = 0;
    OzelEfekt efekt = OzelEfekt::Yok;
    int deliciHedef = 4;
    Color namluRengi{1, 0.8f, 0.35f};
};

std::span<const Tanim> Liste();
/// The row with exactly this name, or null.
const Tanim* Bul(std::string_view ad);

}  // namespace OzelSilahlar
