/*
 * Makes an altar's offer: the boons or the bargains are shuffled, cut to three and translated.
 * Each card carries the function that applies it, so nothing changes until it is picked; the
 * effects then multiply a stat channel, change the player's health, or both.
 */
#include "endless/loot/sonsuz_sunak.h"

#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "player/health_system.h"
#include "shell/dil.h"

using SonsuzStat::Carp;
using SonsuzStat::Kanal;
using SonsuzYukseltmeler::OyuncuCan;
using Secenek = SonsuzSunakKartUI::Secenek;

namespace {

// Reached after eight full health boons of 15.
constexpr int CAN_TAVANI = 120;
constexpr float SONUM = 0.08f;
constexpr int cardsOffered = 3;
constexpr int healthPerBoon = 15;
constexpr int leastMaxHealth = 40;

/// A boon's factor, weakened by each altar used before the present one.
float Sonumlu(float factor)
{
    const int earlier = std::max(0, SonsuzSunak::AlinanSunak() - 1);
    // Only the part above 1 shrinks: with three altars counted, 1.05 becomes 1 + 0.05 / 1.16,
    // about 1.043.
    return 1 + (factor - 1) / (1 + SONUM * float(earlier));
}

std::function<void()> boost(Kanal channel, float factor)
{
    // The weakening is worked out when the card is picked, not when it is drawn.
    return [=] { Carp(channel, Sonumlu(factor)); };
}

void KanPazarligi()
{
    if (const Ref<HealthSystem> health = OyuncuCan()) {
        health->maxHealth = std::max(leastMaxHealth, roundToInt(float(health->maxHealth) * 0.85f));
        // Current health is only capped: 60 of 100 becomes 60 of 85.
        health->currentHealth = std::min(health->currentHealth, health->maxHealth);
        health->UpdatePlayerUI();
    }
    Carp(Kanal::Hasar, 1.2f);
}

void AgirZirh()
{
    constexpr int gain = 50;
    Carp(Kanal::HareketHizi, 0.88f);
    if (const Ref<HealthSystem> health = OyuncuCan()) {
        // This gain is not added to `sunakCanToplami`, so it uses up none of the boons' cap.
        health->maxHealth += gain;
        health->AddHealth(gain);
    }
}

void Acgozluluk()
{
    if (const Ref<HealthSystem> health = OyuncuCan()) {
        // Whole-number halving, 75 to 37, with a floor of 1 so that the bargain cannot kill.
        health->currentHealth = std::max(1, health->currentHealth / 2);
        health->UpdatePlayerUI();
    }
    Carp(Kanal::AtisHizi, 1.18f);
}

void Korlesme()
{
    Carp(Kanal::Miknatis, 0.7f);
    Carp(Kanal::HareketHizi, 1.14f);
}

// Bargains skip `Sonumlu`, so they keep their full strength at every altar.
std::vector<Secenek> PazarlikUret()
{
    constexpr Color purple{0.72f, 0.42f, 1};
    return {
        {"KAN PAZARLIĞI", "MAKS CAN -%15  /  HASAR +%20", "kuvvet", purple, KanPazarligi},
        {"AĞIR ZIRH", "HAREKET HIZI -%12  /  MAKS CAN +50", "bunye", purple, AgirZirh},
        {"AÇGÖZLÜLÜK", "ANLIK CANIN YARISI  /  ATIŞ HIZI +%18", "tetik", purple, Acgozluluk},
        {"KÖRLEŞME", "ELMAS ÇEKİMİ -%30  /  HAREKET HIZI +%14", "surat", purple, Korlesme},
    };
}

}  // namespace

std::vector<Secenek> SonsuzSunak::SecenekUret() const
{
    const std::vector<Secenek> boons{
        {"HIZ", "HAREKET HIZI +%5", "surat", {0.45f, 0.85f, 1}, boost(Kanal::HareketHizi, 1.05f)},
        {"GÜÇ", "HASAR +%6", "kuvvet", {1, 0.5f, 0.32f}, boost(Kanal::Hasar, 1.06f)},
        {"TETİK", "ATIŞ HIZI +%5", "tetik", {1, 0.82f, 0.36f}, boost(Kanal::AtisHizi, 1.05f)},
        {"BÜNYE", "MAKS CAN +15", "bunye", {0.45f, 0.92f, 0.52f}, BunyeVer},
        {"ÇEKİM", "ÇEKİM ALANI +%10", "cekim", {0.72f, 0.6f, 1}, boost(Kanal::Miknatis, 1.1f)},
    };
    std::vector<Secenek> options = lanetli ? PazarlikUret() : boons;
    rng().shuffle(options);
    // Either list must hold at least three, or this would add blank cards.
    options.resize(cardsOffered);
    for (Secenek& option : options) {
        option.baslik = Dil::T(option.baslik);
        option.aciklama = Dil::T(option.aciklama);
    }
    return options;
}

void SonsuzSunak::BunyeVer()
{
    const Ref<HealthSystem> health = OyuncuCan();
    if (!health)
        return;
    // Once the cap is reached the gain is 0, yet the full 15 is still passed to `AddHealth` below.
    const int gain = std::min(healthPerBoon, CAN_TAVANI - sunakCanToplami);
    sunakCanToplami += gain;
    health->maxHealth += gain;
    health->AddHealth(healthPerBoon);
}
