#include "endless/core/sonsuz_silah_seviye.h"

#include "endless/core/sonsuz_stat.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzSilahSeviye {

namespace {

using SonsuzStat::Kanal;

constexpr int mostLevels = 5;

/// A weapon as it was before its first level, and the levels that it has taken in each stat.
struct Growth {
    WeaponData base;
    std::array<int, 4> levels{};

    int& of(Stat stat) { return levels[static_cast<int>(stat)]; }
    float level(Stat stat) const { return static_cast<float>(levels[static_cast<int>(stat)]); }
    int Toplam() const { return std::reduce(levels.begin(), levels.end()); }

    int damage() const
    {
        return std::max(
            1, roundToInt(static_cast<float>(base.damage) * (1 + 0.2f * level(Stat::Hasar))));
    }
    float fireRate() const { return base.fireRate * (1 + 0.15f * level(Stat::AtisHizi)); }

    int magazine() const
    {
        if (!base.SarjorluMu())
            return base.sarjorKapasite;
        const auto rounds = static_cast<float>(base.sarjorKapasite);
        const float grown =
            std::max(rounds + level(Stat::Sarjor), rounds * (1 + 0.25f * level(Stat::Sarjor)));
        return roundToInt(grown) + roundToInt(SonsuzStat::Al(Kanal::SarjorEk));
    }

    float reloadTime() const
    {
        return base.reloadSuresi * std::max(0.5f, 1 - 0.12f * level(Stat::Doldurma)) /
               std::max(0.5f, SonsuzStat::Al(Kanal::DoldurmaHizi));
    }
};

std::map<std::string, Growth, std::less<>> growths;

Growth& growthOf(const WeaponData& w)
{
    return growths.try_emplace(w.weaponName, Growth{.base = w}).first->second;
}

/// The extra pellets, jumps or pierced targets at a total level.
int extrasAt(int total)
{
    return total * 3 / 5;
}

}  // namespace

void Sifirla()
{
    growths.clear();
    AktifOzelKademe = 0;
}

int Seviye(std::string_view silahAdi)
{
    const auto found = growths.find(silahAdi);
    return found != growths.end() ? found->second.Toplam() : 0;
}

int OzelKademe(std::string_view ad)
{
    return Seviye(ad);
}

bool MaksMi(std::string_view silahAdi)
{
    return Seviye(silahAdi) >= mostLevels;
}

Stat RastgeleStat(const WeaponData& w)
{
    return static_cast<Stat>(rng().rangeInt(0, w.SarjorluMu() ? 4 : 2));
}

void SeviyeVer(WeaponData& w, Stat stat)
{
    if (MaksMi(w.weaponName))
        return;
    ++growthOf(w).of(stat);
    Uygula(w);
}

void TabanAl(const WeaponData& w)
{
    growthOf(w);
}

void Uygula(WeaponData& w)
{
    const Growth& growth = growthOf(w);
    const WeaponData& base = growth.base;
    const int total = growth.Toplam();

    w.damage = growth.damage();
    w.fireRate = growth.fireRate();
    w.sarjorKapasite = growth.magazine();
    w.reloadSuresi = growth.reloadTime();
    w.patlamaYaricap = base.patlamaYaricap * (1 + 0.09f * static_cast<float>(total));
    if (base.SacmaliMi())
        w.pellets = base.pellets + extrasAt(total);
    if (base.deliciHedef > 1 || w.ozelEfekt == OzelEfekt::Delici)
        w.deliciHedef = base.deliciHedef + extrasAt(total);
    if (w.SarjorluMu() && w.sarjorda >= 0)
        w.sarjorda = w.sarjorKapasite;
    AktifOzelKademe = total;
}

void TumunuYenile()
{
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    if (WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr) {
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
    const auto found = growths.find(w.weaponName);
    Growth next = found != growths.end() ? found->second : Growth{.base = w};
    ++next.of(stat);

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
