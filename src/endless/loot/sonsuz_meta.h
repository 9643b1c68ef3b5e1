/// Permanent powers: bought with gold between runs, and carried into every later one.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace SonsuzMeta {

struct Guc {
    const char* id;
    const char* ad;  ///< Turkish keys, which the getters translate.
    const char* aciklama;
    int maxSeviye;
    int tabanFiyat;
    std::string (*etki)(int seviye);
    bool sonsuz = false;  ///< No practical cap, and a steeper price.

    std::string Ad() const;
    std::string Aciklama() const;
};

std::span<const Guc> Gucler();
int Seviye(std::string_view id);
/// The price of the next level; 0 at the highest.
int Fiyat(const Guc& g);
/// Buys the next level. False, with nothing changed, at the highest or with too little gold.
bool SatinAl(const Guc& g);

float HasarBonus();
float MirasBonus();
float HizBonus();
float MiknatisBonus();
int EkMaxCan();
float AltinCarpan();

}  // namespace SonsuzMeta
