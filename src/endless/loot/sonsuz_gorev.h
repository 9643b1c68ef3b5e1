/// Quest book: feats of a single run that unlock an auto-weapon or pay gold.
///
/// A quest is open, then pending once a run completes it, then claimed in the menu. Those states
/// are stored; progress starts from nothing in every run.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SonsuzGorev {

struct Gorev {
    const char* id;
    const char* adAnahtari;
    const char* aciklamaAnahtari;
    float hedef;
    std::string_view odulOtoId{};  ///< Empty for a quest that pays gold.
    int odulAltin = 0;
    float (*olcum)() = nullptr;  ///< Null when something else reports the progress.
    float ilerleme = 0;

    /// In the current language.
    std::string ad() const;
    std::string aciklama() const;
    /// The gold that a claim would pay now.
    int Altini() const;
};

/// The quests completed in this run, in order.
inline std::vector<const Gorev*> BuKosuda;

/// This run's counters.
inline int ElitSayisi = 0;
inline int BossSayisi = 0;
inline int SandikSayisi = 0;
inline int EvrimSayisi = 0;
inline int MutasyonSayisi = 0;
inline int AtesTopuKill = 0;

std::span<Gorev> Tumu();
Gorev* Bul(std::string_view id);
/// How often its reward was claimed.
int Sayi(std::string_view id);
/// Whether its reward was claimed, and whether it waits to be.
bool Tamamlandi(std::string_view id);
bool Bekliyor(std::string_view id);
bool BekleyenVarMi();
/// True once its quest is claimed, and for an auto-weapon that no quest unlocks.
bool OtoSilahAcik(std::string_view otoId);
/// How many auto-weapons are at their highest level.
int MaksOtoSayisi();

void SandikAcildi();
void BossYenildi();
void EvrimAlindi();
void MutasyonAtlatildi();
void ElitYenildi();
void AtesTopuOldurdu();
void OtoSeviyeDegisti(std::string_view otoId, int yeniSeviye);

/// Sets an unclaimed quest's progress, and completes it at its target.
void Ilerlet(Gorev* gorev, float ilerleme);
/// Makes the reward pending, and says so.
void Tamamla(const Gorev* gorev);
/// Claims a pending reward; false when there is none.
bool OdulAl(const Gorev* gorev);
void KosuSifirla();
/// Reads the stored states again.
void OnbellegiTazele();

}  // namespace SonsuzGorev
