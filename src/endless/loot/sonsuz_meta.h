/// Permanent powers: bought with gold, and kept from run to run.
#pragma once

#include <string_view>

namespace SonsuzMeta {

int Seviye(std::string_view id);

float HasarBonus();
float MirasBonus();
float HizBonus();
float MiknatisBonus();
int EkMaxCan();
float AltinCarpan();

}  // namespace SonsuzMeta
