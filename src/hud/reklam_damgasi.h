/// Ad stamp: when gold was last earned by watching an ad. The menu's button and the shop's share
/// it, so a reward from either starts the cooldown of both.
#pragma once

#include <string>

namespace ReklamDamgasi {

/// The seconds left of a cooldown of this length. A stamp that is no number counts as none.
float KalanSoguma(float sure);
/// Pays the gold, starts the cooldown and saves both.
void OdulVer(int altin);
/// As "04:59".
std::string SureMetni(float saniye);

}  // namespace ReklamDamgasi
