/// Weapon unlocks: a hand weapon is unlocked for good by kills made with it, over any number of
/// runs. Names that differ only in case are the same weapon.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string>
#include <string_view>
#include <vector>

class WeaponSystem;
struct Sprite;

namespace SonsuzSilahGorev {

/// The kills that unlock a weapon.
inline constexpr int ESIK = 200;

/// Stores the starting weapon; an empty name stands for the pistol.
void SetSecilenSilah(std::string_view ad);
/// The form of a name that is used in stored keys.
const std::string& Anahtar(std::string_view ad);
bool Acik(std::string_view ad);
int Sayac(std::string_view ad);

/// Counts one kill. The caller makes sure that the name is a hand weapon's.
void Oldurdu(std::string_view silahAdi);
/// Stores the kills that are not written yet.
void Kaydet();
/// Clears a weapon's "new" mark.
void BildirimTemizle(std::string_view ad);

/// Where a weapon's icon lies among the resources: "SilahIkon/" and the name with "_" for
/// whatever is not a letter or a digit, as in "SilahIkon/Rust_Pistol".
std::string IkonYolu(std::string_view ad);
/// Null for a weapon without a picture, and for an empty name.
Shared<Sprite> Ikon(std::string_view ad);
std::vector<std::string> TumSilahlar(Ref<WeaponSystem> ws);

}  // namespace SonsuzSilahGorev
