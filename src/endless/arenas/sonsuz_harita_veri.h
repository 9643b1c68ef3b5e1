/// Map table: the endless mode's maps, which of them are unlocked, and the one that is chosen.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <span>
#include <string>

struct Sprite;

namespace SonsuzHaritaVeri {

/// The three texts are in the language that was current when the row was last asked for.
struct Harita {
    std::string id;
    std::string ad;
    std::string aciklama;
    std::string kilitMetin{};  ///< Shown while the map is closed.
    Color zeminRengi;
    Color gokRengi;
    Color vurgu;
    bool hazir = false;          ///< Playable, rather than only announced.
    std::string prefsAnahtar{};  ///< Holds 1 once unlocked. Empty: always open.
};

/// Rows never move, so a pointer to one may be kept.
std::span<const Harita> Liste();
bool Acik(const Harita& harita);
/// A stored choice that is not open reads as the first map.
int SeciliIndex();
/// Ignored for a map that is not open.
void SetSeciliIndex(int index);
const Harita& Secili();
/// Unlocks the map after the chosen one. Null when there was nothing to unlock.
const Harita* SonrakiniAc();

/// The map's picture, and its blurred and greyed form for while it is locked.
Shared<Sprite> Onizleme(const Harita& harita);
Shared<Sprite> BulanikOnizleme(const Harita& harita);

}  // namespace SonsuzHaritaVeri
