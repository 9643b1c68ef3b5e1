/*
 * Keeps a copy of each weapon's base values and a count of its levels, both keyed by the raw
 * weapon name, and derives the live stats from them. `SeviyeVer` records the base, raises one
 * counter and calls `Uygula`, which computes from the base and not from the live values, so
 * repeated calls do not compound. The card texts use the same `Growth` formulas on a trial
 * counter, so the promised numbers follow the same rules as the applied ones.
 */
#include "endless/core/sonsuz_silah_seviye.h"

#include "endless/core/sonsuz_stat.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzSilahSeviye {

namespace {

using SonsuzStat::Kanal;

constexpr int mostLevels = 5;

/// A weapon's stats, as levels and the run's channels make them from its base.
struct Growth {
    // A reference, so the base must outlive this object; the counter is a copy.
    const WeaponData& base;
    Sayac levels;

    float level(Stat stat) const
    {
        switch (stat) {
        case Stat::Hasar: return static_cast<float>(levels.hasar);
        case Stat::AtisHizi: return static_cast<float>(levels.atis);
        case Stat::Sarjor: return static_cast<float>(levels.sarjor);
        case Stat::Doldurma: return static_cast<float>(levels.reload);
        }
        return 0;
    }

    int damage() const
    {
        // Linear in the level: a base of 10 at level 3 gives 16. The run's damage channel does not
        // enter here, nor does the fire rate channel below.
        return std::max(
            1, roundToInt(static_cast<float>(base.damage) * (1 + 0.2f * level(Stat::Hasar))));
    }
    float fireRate() const { return base.fireRate * (1 + 0.15f * level(Stat::AtisHizi)); }

    int magazine() const
    {
        if (!base.SarjorluMu())
            return base.sarjorKapasite;
        const auto rounds = static_cast<float>(base.sarjorKapasite);
        // The first term guarantees one round per level to small magazines: 2 rounds at level 1
        // become 3, not 2.5. From 4 rounds up the percentage is at least as good: 30 at level 2
        // become 45.
        const float grown =
            std::max(rounds + level(Stat::Sarjor), rounds * (1 + 0.25f * level(Stat::Sarjor)));
        // The channel's extra rounds are added last, so levels do not multiply them.
        return roundToInt(grown) + roundToInt(SonsuzStat::Al(Kanal::SarjorEk));
    }

    float reloadTime() const
    {
        // Level 4 leaves 0.52 of the time, and level 5 stops at 0.5 instead of 0.4. The floor on
        // the divisor rules out division by zero and lets a slow channel at most double the time.
        return base.reloadSuresi * std::max(0.5f, 1 - 0.12f * level(Stat::Doldurma)) /
               std::max(0.5f, SonsuzStat::Al(Kanal::DoldurmaHizi));
    }
};

/// Each weapon as it was before its first level or computation in this run.
std::map<std::string, WeaponData, std::less<>> tabanlar;
std::map<std::string, Sayac, std::less<>> sayaclar;

int& counterOf(Sayac& sayac, Stat stat)
{
    switch (stat) {
    case Stat::Hasar: return sayac.hasar;
    case Stat::AtisHizi: return sayac.atis;
    case Stat::Sarjor: return sayac.sarjor;
    case Stat::Doldurma: return sayac.reload;
    }
    return sayac.hasar;
}

/// The extra pellets, jumps or pierced targets at a total level.
int extrasAt(int total)
{
    // Integer division: totals 0 to 5 give 0, 0, 1, 1, 2 and 3.
    return total * 3 / 5;
}

}  // namespace

void Sifirla()
{
    tabanlar.clear();
    sayaclar.clear();
    AktifOzelKademe = 0;
}

int Seviye(std::string_view silahAdi)
{
    const auto found = sayaclar.find(silahAdi);
    return found != sayaclar.end() ? found->second.Toplam() : 0;
}

int OzelKademe(std::string_view ad)
{
    return Seviye(ad);
}

bool MaksMi(std::string_view silahAdi)
{
    return Seviye(silahAdi) >= mostLevels;
}

Sayac& SayacAl(std::string_view ad)
{
    // Map nodes do not move, so the reference holds until `Sifirla` clears the map.
    return sayaclar.try_emplace(std::string(ad)).first->second;
}

Stat RastgeleStat(const WeaponData& w)
{
    // The upper bound is exclusive. The draw relies on the order of `Stat`: the two magazine stats
    // come last, so a weapon without a magazine draws only damage or fire rate.
    return static_cast<Stat>(rng().rangeInt(0, w.SarjorluMu() ? 4 : 2));
}

void SeviyeVer(WeaponData& w, Stat stat)
{
    if (MaksMi(w.weaponName))
        return;
    TabanAl(w);
    ++counterOf(SayacAl(w.weaponName), stat);
    Uygula(w);
}

void TabanAl(const WeaponData& w)
{
    // Keeps the first copy and ignores later calls, so it must run before anything changes the
    // weapon's stats.
    tabanlar.try_emplace(w.weaponName, w);
}

void Uygula(WeaponData& w)
{
    TabanAl(w);
    // The base lives in the map, so the writes to `w` below cannot disturb the values they are
    // computed from.
    const Growth growth{.base = tabanlar.at(w.weaponName), .levels = SayacAl(w.weaponName)};
    const WeaponData& base = growth.base;
    const int total = growth.levels.Toplam();

    w.damage = growth.damage();
    w.fireRate = growth.fireRate();
    w.sarjorKapasite = growth.magazine();
    w.reloadSuresi = growth.reloadTime();
    w.patlamaYaricap = base.patlamaYaricap * (1 + 0.09f * static_cast<float>(total));
    if (base.SacmaliMi())
        w.pellets = base.pellets + extrasAt(total);
    if (base.deliciHedef > 1 || w.ozelEfekt == OzelEfekt::Delici)
        w.deliciHedef = base.deliciHedef + extrasAt(total);
    // Fills the magazine to its new size on each call, including those from `TumunuYenile`. A
    // negative count is left as it is.
    if (w.SarjorluMu() && w.sarjorda >= 0)
        w.sarjorda = w.sarjorKapasite;
    AktifOzelKademe = total;
}

void TumunuYenile()
{
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    if (WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr) {
        // Other guns keep their present stats until `Uygula` is called for them.
        Uygula(*gun);
        guns->RefreshUI();
    }
}

std::string KartAciklamasi(const WeaponData& w, Stat stat)
{
    const std::string special = OzelMetin(w);
    return KartDegerKarsilastirmasi(w, stat) + (special.empty() ? "" : "\n" + special);
}

std::string KartDegerKarsilastirmasi(const WeaponData& w, Stat stat)
{
    const auto base = tabanlar.find(w.weaponName);
    const auto counter = sayaclar.find(w.weaponName);
    // Works before the first level too: the weapon then serves as its own base with zero counters.
    // The counter is copied, so the increment below does not touch the real one.
    Growth next{.base = base != tabanlar.end() ? base->second : w,
                .levels = counter != sayaclar.end() ? counter->second : Sayac{}};
    ++counterOf(next.levels, stat);

    const auto line = [](std::string_view name, auto now, auto then) {
        return fmt::format("{}  {} → {}", Dil::T(name), now, then);
    };
    switch (stat) {
    case Stat::Hasar: return line("HASAR", w.damage, next.damage());
    case Stat::AtisHizi:
        return line("ATIŞ HIZI", Dil::Sayi(w.fireRate, "0.0"), Dil::Sayi(next.fireRate(), "0.0"));
    case Stat::Sarjor: return line("ŞARJÖR", w.sarjorKapasite, next.magazine());
    case Stat::Doldurma:
        return line("DOLDURMA", Dil::Sayi(w.reloadSuresi, "0.00") + "s",
                    Dil::Sayi(next.reloadTime(), "0.00") + "s");
    }
    return {};
}

std::string OzelMetin(const WeaponData& w)
{
    const int total = Seviye(w.weaponName);
    const auto ifMore = [&](std::string_view promise) {
        // Promises an extra only if the next level brings one, which is when the total goes from 1
        // to 2, 3 to 4 or 4 to 5.
        return extrasAt(total + 1) > extrasAt(total) ? Dil::T(promise) : "";
    };
    switch (w.ozelEfekt) {
    case OzelEfekt::ArcZincir: return ifMore("ZİNCİR SIÇRAMASI ARTAR");
    case OzelEfekt::Delici: return ifMore("DELME HEDEFİ ARTAR");
    case OzelEfekt::Yakma: return Dil::T("YAKMA SÜRESİ +12%");
    case OzelEfekt::CanCalma: return Dil::T("İSABET BAŞINA +1 CAN");
    case OzelEfekt::Buz: return Dil::T("YAVAŞLATMA GÜÇLENİR");
    case OzelEfekt::Civileme: return Dil::T("MIHLAMA SÜRESİ +0.3sn");
    case OzelEfekt::Yok: break;
    }
    if (w.SacmaliMi())
        return ifMore("SAÇMA SAYISI ARTAR");
    if (w.patlamaYaricap > 0)
        return Dil::T("PATLAMA YARIÇAPI +9%");
    return w.deliciHedef >= 2 ? ifMore("DELME HEDEFİ ARTAR") : "";
}

}  // namespace SonsuzSilahSeviye
