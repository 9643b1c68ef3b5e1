/*
 * Holds the run's balance: the base and the limits of each stat channel, and the formulas for
 * critical hits, chest prices, silver, difficulty and healing caps. The functions keep no state
 * and mostly follow from their arguments alone; the critical roll also draws a random number, and
 * the automatic range reads the running mode's clock. Many inputs are clamped first, so that odd
 * levels or factors still give usable numbers.
 */
#include "endless/core/sonsuz_denge.h"

#include "endless/core/sonsuz_mod.h"

namespace SonsuzDenge {

namespace {

struct ChannelRule {
    float base;
    float min;
    // A channel that names no maximum has no upper limit.
    float max = infinity;
};

/// In the order of `SonsuzStat::Kanal`.
constexpr std::array<ChannelRule, SonsuzStat::KanalSayisi> channelRules{{
    {.base = 1, .min = 0.1f, .max = 22},     // Hasar
    {.base = 1, .min = 0.1f, .max = 22},     // OtoHasar
    {.base = 1, .min = 0.25f, .max = 4},     // AtisHizi
    {.base = 1, .min = 0.4f, .max = 1.45f},  // HareketHizi
    {.base = 1, .min = 0.2f, .max = 6},      // Miknatis
    {.base = 0, .min = 0},                   // Rejen
    {.base = 0, .min = 0, .max = 4},         // KritikSans
    {.base = 1.9f, .min = 1},                // KritikHasar
    {.base = 0, .min = 0, .max = 0.4f},      // Kacinma
    {.base = 0, .min = 0, .max = 26},        // Itme
    {.base = 0, .min = 0, .max = 0.75f},     // HasarAzaltma
    {.base = 0, .min = 0},                   // CanCalma
    {.base = 1, .min = 0},                   // XP
    {.base = 1, .min = 0},                   // Gumus
    {.base = 1, .min = 0},                   // Sans
    {.base = 1, .min = 0.25f, .max = 3},     // Alan
    {.base = 0, .min = 0},                   // MaksCan
    {.base = 1, .min = 0.5f, .max = 3},      // DoldurmaHizi
    {.base = 0, .min = 0, .max = 200},       // SarjorEk
    {.base = 1, .min = 1, .max = 12},        // KafaHasari
    {.base = 0, .min = 0, .max = 12},        // Delme
    {.base = 1, .min = 0.25f, .max = 3},     // AlinanHasar
}};

constexpr float highestCriticalChance = 4;
constexpr float criticalTierBonus = 0.55f;
constexpr float warmUpMinutes = 6;
constexpr float priceRisePerChest = 0.3f;
constexpr float highestPriceFactor = 40;
constexpr float eliteSoftCap = 12;
constexpr float eliteHeadroom = 40;  ///< How far above the soft cap the multiplier can ever get.
constexpr float mostHealthCounted = 400;

ChannelRule ruleOf(SonsuzStat::Kanal k)
{
    // A negative value turns into a huge index here, so it fails the bounds check too and gets the
    // rule with base 0.
    const auto index = static_cast<std::size_t>(k);
    return index < channelRules.size() ? channelRules[index] : ChannelRule{.base = 0, .min = 0};
}

float atLeastFirstLevel(int seviye)
{
    // Level 0 and below count as 1, so the health cap built on this is at least 150 + 40 = 190.
    return static_cast<float>(std::max(seviye, 1));
}

}  // namespace

float Taban(SonsuzStat::Kanal k)
{
    return ruleOf(k).base;
}

float Kirp(SonsuzStat::Kanal k, float v)
{
    const ChannelRule rule = ruleOf(k);
    // An infinite or undefined value falls back to the base, not to the nearest limit, so one
    // broken sum cannot max out a channel.
    return std::isfinite(v) ? clamp(v, rule.min, rule.max) : rule.base;
}

float KritikCarpani(float sans, float hasarCarpani)
{
    if (sans <= 0)
        return 1;
    // Each whole unit of chance is a sure tier, and the fraction is the chance of one more.
    const float chance = std::min(sans, highestCriticalChance);
    float tiers = std::floor(chance);
    if (rng().chance(chance - tiers))
        ++tiers;
    // The first tier gives the plain critical multiplier and each further one adds 55% of it. A
    // chance of 2.3 at 1.9 gives two tiers, 1.55 * 1.9 = 2.945, or in 30% of cases three, 2.1 *
    // 1.9 = 3.99.
    return tiers == 0 ? 1 : (1 + criticalTierBonus * (tiers - 1)) * hasarCarpani;
}

float Isinma(float dk, float dk0Carpan)
{
    // A start of 0.4 has risen to 0.7 by minute 3 and reaches 1 at minute 6.
    return lerp(dk0Carpan, 1.0f, dk / warmUpMinutes);
}

float OtoMenzil()
{
    if (!SonsuzMod::Aktif())
        return 1;
    // The bonus shrinks between minutes 8 and 22: at minute 15, halfway, the factor is 1.4.
    return lerp(1.8f, 1.0f, inverseLerp(8, 22, SonsuzMod::Instance->Dakika()));
}

int AlanHedefTavani(int seviye)
{
    return 2 * std::max(seviye, 1) + 6;
}

float AnahtarSansi(int seviye)
{
    const float odds = 0.1f * static_cast<float>(std::max(seviye, 0));
    // Turns odds into a probability, so more levels help less and less and it stays below 1: level
    // 5 gives 0.5 / 1.5, a third, and level 10 a half.
    return odds / (odds + 1);
}

int KasaFiyati(int nadirlikIndex, int acilanKasaSayisi)
{
    // A rarity outside the table takes the price at its nearer end.
    const int base = KASA_TABAN_FIYAT[clamp(nadirlikIndex, 0, countOf(KASA_TABAN_FIYAT) - 1)];
    // Ten opened chests make the factor 4; it stops rising at 40, after 130 chests.
    const float factor = 1 + priceRisePerChest * static_cast<float>(acilanKasaSayisi);
    return roundToInt(static_cast<float>(base) * std::min(factor, highestPriceFactor));
}

float GumusKazanc(float taban, float zorluk, float gumusCarpan)
{
    // The root damps difficulty: at 4 silver only doubles. Difficulty below 1 counts as 1, and a
    // negative silver factor pays nothing.
    return std::max(0.0f, gumusCarpan) * std::sqrt(std::max(1.0f, zorluk)) * taban;
}

float KanBuyusuCanTavani(int seviye)
{
    return 150 + 40 * atLeastFirstLevel(seviye);
}

float ZarKritikTavani(int seviye)
{
    return 0.3f + 0.1f * atLeastFirstLevel(seviye);
}

float ElitZorlukCarpani(float hpCarpan)
{
    const float excess = hpCarpan - eliteSoftCap;
    // Up to 12 the value passes unchanged, and above that it bends towards 52 without reaching it:
    // 52 has an excess of 40, which is halved, and gives 32.
    return excess <= 0 ? hpCarpan : eliteSoftCap + excess / (excess / eliteHeadroom + 1);
}

float SurekliIyilesmeTavani(float maksCan, float zorluk)
{
    // With 100 health at difficulty 1 this is 3 points. The clamps hold it to 0.03 * 400 * 1.5 =
    // 18 at most.
    return 0.03f * clamp(maksCan, 1, mostHealthCounted) * clamp(zorluk, 1, 1.5f);
}

float CanCalmaTavani(float kademe, float zorluk, float maksCan)
{
    // The root makes each further tier add less: 4 tiers give 0.015 + 0.016 = 0.031, or 3.1 points
    // at 100 health and difficulty 1. Zero tiers still give 0.015, so a caller that wants none
    // must check for that itself, as `EmisButcesi` does.
    const float share = 0.015f + 0.008f * std::sqrt(std::max(0.0f, kademe));
    return clamp(zorluk, 1, 2.5f) * clamp(maksCan, 1, mostHealthCounted) * share;
}

}  // namespace SonsuzDenge
