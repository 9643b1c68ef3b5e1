/// Gold: the one wallet of both modes, and the weapons bought from it.
///
/// A change reaches the disk within the next flush: a later change five seconds on, a purchase, the
/// end of a scene, or the application being put away.
#pragma once

#include "platform/core/event.h"

#include <string_view>

namespace Altin {

/// Raised with the new balance.
inline Event<int> Degisti;

/// The balance, which is never negative.
int Miktar();
void SetMiktar(int miktar);
void Ekle(int m);
/// Spends `m` and flushes. With too little gold it changes nothing and returns false.
bool Harca(int m);
/// Flushes, if the balance has changed.
void Yaz();

/// Whether this weapon has been bought.
bool SilahSatinAlindi(std::string_view silahAdi);
/// Records a purchase, which the caller has paid for with `Harca`, both inside one `prefs::Batch`
/// so that the price and the weapon are saved together.
void SilahSatinAl(std::string_view silahAdi);

/// Start-up hook, after the first scene.
void Kur();

}  // namespace Altin
