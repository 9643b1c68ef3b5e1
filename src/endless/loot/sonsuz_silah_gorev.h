/// Weapon quests: enough kills with a hand weapon unlock it as a starting weapon.
#pragma once

#include <string_view>

namespace SonsuzSilahGorev {

void Oldurdu(std::string_view silahAdi);
/// Stores the kills that are not written yet.
void Kaydet();

}  // namespace SonsuzSilahGorev
