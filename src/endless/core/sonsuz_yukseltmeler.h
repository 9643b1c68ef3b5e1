/// Upgrades: the pool from which each level-up's cards are drawn.
#pragma once

#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "platform/core/ref.h"

#include <set>

class HealthSystem;
class WeaponSystem;

namespace SonsuzOtoSilah {
struct Tanim;
}

namespace SonsuzYukseltmeler {

/// A limit break or an evolution.
struct Pasif {
    std::string id;
    std::string ad;  ///< Already translated.
    int seviye = 0;
    bool limit = false;
    bool evrim = false;
    std::function<bool()> sart{};  ///< When an evolution may be offered.
    /// The card's text, for the level that the pick would reach.
    std::function<std::string(int seviye)> aciklama;
    std::function<void()> uygula;
};

/// One candidate card. Exactly one of its kinds is set.
struct Aday {
    bool silahMi = false;
    Pasif* pasif = nullptr;
    const SonsuzOtoSilah::Tanim* oto = nullptr;
    int silahIndex = 0;
    std::string silahAdi{};
    bool silahYukseltme = false;
    const SonsuzYuzuk::Tanim* yuzuk = nullptr;
    SonsuzSilahSeviye::Stat silahStat{};

    bool YuzukMi() const { return yuzuk != nullptr; }
    bool EvrimMi() const { return pasif && pasif->evrim; }
    bool LimitMi() const { return pasif && pasif->limit; }
    /// The card's title, and the small line above it.
    std::string Baslik() const;
    std::string Etiket() const;
    int Nadirligi() const;
    std::string Aciklama(Ref<WeaponSystem> ws) const;
    void Uygula(Ref<WeaponSystem> ws) const;
};

inline std::vector<Pasif> LimitPasifler;
inline std::vector<Pasif> EvrimPasifler;
/// The passives taken in this run, in the order of their first pick.
inline std::vector<Pasif*> Alinanlar;
/// Rerolls and banishes left, and the ids of what was banished.
inline int YenilemeHakki = 0;
inline int YokEtmeHakki = 0;
inline std::set<std::string> Yasakli;

/// Start-up hook: resets the pool now and at every scene load.
void Kur();
void Sifirla();

/// Draws at most three candidates.
std::vector<Aday> KartAdaylari(Ref<WeaponSystem> ws);
std::string AdayId(const Aday& a);
/// Whether an evolution needs this auto-weapon. No passive is such an ingredient.
bool OtoEvrimParcasiMi(std::string_view otoId);

/// The run's multipliers as the rest of the game reads them; neutral outside a run.
float HizCarpan();
float HasarCarpan();
float SaldiriHizCarpan();
float OtoAtisHizi();
float MiknatisCarpan();
float RejenCanSaniye();
float OtoHasar();

/// Empty without a weapon system.
std::span<WeaponData> SilahListesi(Ref<WeaponSystem> ws);
/// Null without a weapon system, and for an index out of range.
WeaponData* SilahKaydi(Ref<WeaponSystem> ws, int index);
int AcikSilahSayisi(Ref<WeaponSystem> ws);
/// Adds ammunition of every type.
void SilahaCephaneBas(Ref<WeaponSystem> ws);
/// Locks every hand weapon but the one at `korunan`.
void KapasiteyeSigdir(Ref<WeaponSystem> ws, int korunan);
/// In upper case, for display.
std::string SilahAdi(const WeaponData& weaponData);
std::string GercekSilahAdi(int index);
/// The health of the object tagged "Player", if there is one.
Ref<HealthSystem> OyuncuCan();

}  // namespace SonsuzYukseltmeler
