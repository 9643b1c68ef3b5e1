/*
 * Looks up the names and colours of each rarity in a table and rolls random rarities. The lookups
 * bring their index into range first. A roll skews the base weights by luck, drops the tiers below
 * the floor and leaves the draw to the general weighted pick.
 */
#include "endless/loot/sonsuz_nadirlik_veri.h"

#include "endless/core/sonsuz_denge.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "shell/dil.h"

#include <numeric>

namespace SonsuzNadirlikVeri {
namespace {

struct Rarity {
    const char* ad;
    const char* kasa;  ///< The crate's title, a text of its own so that each language can order it.
    Color renk;
    Color parlak;
};

// Indexed by the enum's value, so the rows must keep its order. If ADET grows without a new row,
// the extra entry has null names.
constexpr std::array<Rarity, ADET> rarities{{
    {"SIKÇA", "SIKÇA  KASA", {0.72f, 0.72f, 0.70f}, {0.88f, 0.88f, 0.86f}},
    {"NADİR", "NADİR  KASA", {0.45f, 0.85f, 0.55f}, {0.62f, 1, 0.72f}},
    {"ENDER", "ENDER  KASA", {0.38f, 0.66f, 1}, {0.58f, 0.82f, 1}},
    {"DESTANSI", "DESTANSI  KASA", {0.72f, 0.42f, 1}, {0.88f, 0.62f, 1}},
    {"EFSANEVİ", "EFSANEVİ  KASA", {1, 0.78f, 0.2f}, {1, 0.92f, 0.55f}},
}};

constexpr float leastLuck = 0.01f;
constexpr float mostLuck = 3;
constexpr float luckPowerPerRarity = 0.6f;

}  // namespace

std::string Ad(int n)
{
    return Dil::T(rarities[n == Kirp(n) ? n : 0].ad);
}

std::string KasaAdi(int n)
{
    return Dil::T(rarities[n == Kirp(n) ? n : 0].kasa);
}

Color Renk(int n)
{
    return rarities[Kirp(n)].renk;
}

Color Parlak(int n)
{
    return rarities[Kirp(n)].parlak;
}

Color Zemin(int n)
{
    return Renk(n).scaledRgb(0.2f).withAlpha(0.95f);
}

float CerceveKalinlik(int n)
{
    return 3 + 2.5f * float(Kirp(n));
}

int MaksSeviye(int n)
{
    return SonsuzDenge::ITEM_MAKS_SEVIYE[Kirp(n)];
}

Nadirlik Cek(float sans, int tabanKademe)
{
    const int lowest = Kirp(tabanKademe);
    const float luck = clamp(sans, leastLuck, mostLuck);
    std::array<float, ADET> weights = SonsuzDenge::NADIRLIK_AGIRLIK;
    // The exponent rises with the tier, so at luck 2 the first weight stays as it is and the fifth
    // is multiplied by 2^2.4, about 5.3.
    for (int n = lowest; n < ADET; ++n)
        weights[n] *= std::pow(luck, luckPowerPerRarity * float(n));
    // The pick counts from the floor: with a floor of 2, a result of 1 means tier 3.
    return static_cast<Nadirlik>(lowest + AgirlikliCek(std::span(weights).subspan(lowest)));
}

int AgirlikliCek(std::span<const float> agirliklar)
{
    const float total = std::accumulate(agirliklar.begin(), agirliklar.end(), 0.0f);
    if (total <= 0)
        return 0;
    float left = rng().value() * total;
    for (int i = 0; i < countOf(agirliklar); ++i) {
        // With weights 1 and 3, a roll of 0.5 starts at 2; the first leaves 1, the second -2, so
        // index 1 wins.
        left -= agirliklar[i];
        if (left <= 0)
            return i;
    }
    return 0;
}

}  // namespace SonsuzNadirlikVeri
