/// Quests: the book of quests and their progress.
#pragma once

#include <string_view>

namespace SonsuzGorev {

/// True once its quest is completed, and for an auto-weapon that no quest unlocks.
bool OtoSilahAcik(std::string_view otoId);
void EvrimAlindi();
void MutasyonAtlatildi();

}  // namespace SonsuzGorev
