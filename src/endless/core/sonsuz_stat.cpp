/*
 * Holds what has been written to the stat channels and works out their values on demand. Writers
 * go through `forWriting`, which drops the channel's cached value, and the next `Al` computes and
 * clamps it again. The named getters are shorthands for `Al`, while the functions at the end
 * combine several channels or roll chances.
 */
#include "endless/core/sonsuz_stat.h"

#include "endless/core/sahne_sifirlama.h"
#include "endless/core/sonsuz_denge.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"

#include <map>
#include <optional>
#include <string>

namespace SonsuzStat {

namespace {

constexpr float highestAutoDamage = 16;
constexpr float highestReduction = 0.75f;

/// What has been written to one channel.
struct Deger {
    float toplam = 0;
    float carpim = 1;
    std::map<std::string, float, std::less<>> adli;
    std::optional<float> onbellek;  ///< The clamped value, until the next write.
};

using Degerler = std::array<Deger, KanalSayisi>;

Deger& channel(Kanal k)
{
    return immortal<Degerler>().at(static_cast<std::size_t>(k));
}

Deger& forWriting(Kanal k)
{
    SahneyleSifirla<Sifirla>();
    Deger& deger = channel(k);
    // A write that skipped this would stay invisible to `Al`.
    deger.onbellek.reset();
    return deger;
}

}  // namespace

void Kur()
{
    HerSahnedeSifirla<Sifirla>();
}

void Sifirla()
{
    immortal<Degerler>() = {};
}

float Al(Kanal k)
{
    std::optional<float>& cached = channel(k).onbellek;
    // The cache is dropped only by writes and resets, so `Taban` and `Kirp` must not depend on
    // anything that changes in between.
    if (!cached)
        cached = SonsuzDenge::Kirp(k, HamAl(k));
    return *cached;
}

float HamAl(Kanal k)
{
    const Deger& deger = channel(k);
    // Sums come before factors: a base of 1 with 0.4 added and a product of 1.5 gives 2.1.
    float value = (SonsuzDenge::Taban(k) + deger.toplam) * deger.carpim;
    for (const auto& [name, factor] : deger.adli)
        value *= factor;
    return value;
}

bool TavandaMi(Kanal k)
{
    // The margin absorbs rounding. A value that the clamp raises is not reported.
    return HamAl(k) > Al(k) + 0.0001f;
}

void Ekle(Kanal k, float miktar)
{
    forWriting(k).toplam += miktar;
}

void Carp(Kanal k, float carpan)
{
    // Products cannot be taken back: after a factor of 0 the channel's raw value stays 0 until
    // `Sifirla`. Use `Ayarla` for a factor that must end.
    forWriting(k).carpim *= std::max(carpan, 0.0f);
}

void Ayarla(Kanal k, std::string_view ad, float carpan)
{
    if (!ad.empty())
        forWriting(k).adli[std::string(ad)] = std::max(carpan, 0.0f);
}

void Kaldir(Kanal k, std::string_view ad)
{
    // Looks first, so that removing an absent name keeps the cache.
    if (const auto named = channel(k).adli.find(ad); named != channel(k).adli.end())
        forWriting(k).adli.erase(named);
}

float OtoHasar()
{
    // Both channels are clamped on their own before the product meets this cap.
    return std::min(Hasar() * Al(Kanal::OtoHasar), highestAutoDamage);
}

float Hasar()
{
    return Al(Kanal::Hasar);
}

float AtisHizi()
{
    return Al(Kanal::AtisHizi);
}

float HareketHizi()
{
    return Al(Kanal::HareketHizi);
}

float Miknatis()
{
    return Al(Kanal::Miknatis);
}

float Rejen()
{
    return Al(Kanal::Rejen);
}

float KritikSans()
{
    return Al(Kanal::KritikSans);
}

float KritikHasar()
{
    return Al(Kanal::KritikHasar);
}

float Kacinma()
{
    return Al(Kanal::Kacinma);
}

float Itme()
{
    return Al(Kanal::Itme);
}

float HasarAzaltma()
{
    return Al(Kanal::HasarAzaltma);
}

float CanCalma()
{
    return Al(Kanal::CanCalma);
}

float XP()
{
    return Al(Kanal::XP);
}

float Gumus()
{
    return Al(Kanal::Gumus);
}

float Sans()
{
    return Al(Kanal::Sans);
}

float Alan()
{
    return Al(Kanal::Alan);
}

float AlinanHasar()
{
    return Al(Kanal::AlinanHasar);
}

float KritikVurus()
{
    return SonsuzDenge::KritikCarpani(KritikSans(), KritikHasar());
}

bool KacindiMi()
{
    // A zero chance returns before the roll and so uses up no random number.
    return Kacinma() > 0 && rng().chance(Kacinma());
}

float AlinanHasarCarpani(float mevcutCarpan)
{
    // The two reductions multiply what gets through: 0.5 from armour and a reduction of 0.6 let
    // 0.2 through, which the cap below lifts to 0.25. `AlinanHasar` scales the result after the
    // cap.
    const float reduction = 1 - clamp01(mevcutCarpan) * (1 - HasarAzaltma());
    return AlinanHasar() * (1 - std::min(reduction, highestReduction));
}

}  // namespace SonsuzStat
