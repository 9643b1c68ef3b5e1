/// Characters: who a run is played as. Each brings a starting gun and a small bonus per level.
#pragma once

#include "endless/core/sonsuz_stat.h"
#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <span>
#include <string>
#include <string_view>

struct Sprite;

namespace SonsuzKarakter {

struct Karakter {
    const char* id;
    const char* ad;  ///< Turkish keys, which the getters translate.
    const char* slogan;
    const char* guc;
    const char* kilitMetin = "";
    const char* prefsAnahtar = nullptr;  ///< Null for the one who is always open.
    Color renk;                          ///< The theme,
    Color tenRengi;                      ///< and the portrait's skin, clothes and accent.
    Color giysiRengi;
    Color aksanRengi;
    int sapkaTipi;
    SonsuzStat::Kanal seviyeKanali;
    float seviyeMiktar;
    const char* silah;
    int ekstraYenileme = 0;

    std::string Ad() const;
    std::string Slogan() const;
    std::string Guc() const;
    std::string KilitMetin() const;
};

/// The character of the current run; null before the first.
inline const Karakter* Secili = nullptr;

std::span<const Karakter> Liste();
const Karakter* Bul(std::string_view id);
bool Acik(const Karakter* k);
/// Unlocks for good. True only when this call did it.
bool Ac(std::string_view id);
/// The stored choice, which is never a locked character.
int SeciliIndex();
void SetSeciliIndex(int index);

/// Makes the selected character the run's.
void Uygula();
/// Grants the bonus of every level up to this one that has not had it yet.
void SeviyeAtlandi(int yeniSeviye);

/// The portrait, and its blurred look while locked. Null for a null row.
Shared<Sprite> Portre(const Karakter* k);
Shared<Sprite> BulanikPortre(const Karakter* k);

}  // namespace SonsuzKarakter
