/// Time manager: the arbiter of the time scale. A screen that freezes the game holds a named
/// reason, and time stands still while any is held. A scene load drops them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZamanYonetici {

/// Holds or releases a reason; an empty one is "genel". It always leaves the time scale at 0 or 1,
/// so it also ends slow motion.
void Durdur(std::string_view sebep, bool acik);
/// Sets the time scale, as for slow motion, unless a reason is held.
void AraDegerYaz(float deger);
/// Puts back a time scale found before something took the screen over, such as an ad: 0 while a
/// reason is held, else the one found; but never a standstill that no reason holds any longer,
/// which nothing would ever end.
void GeriKoy(float bulunan);
/// Whether any reason is held.
bool Durgun();
/// Whether this reason is held.
bool Kilitli(std::string_view sebep);
/// The reasons that are held, in alphabetical order.
std::vector<std::string> Sebepler();

/// Goes up whenever `Durdur` adds or removes a reason.
int Surum();
/// Start-up hook, after the first scene.
void Kur();

}  // namespace ZamanYonetici
