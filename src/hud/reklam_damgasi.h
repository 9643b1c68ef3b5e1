/// Ad stamp: when gold was last earned by watching an ad. The menu's button and the shop's share
/// it, so a reward from either starts the cooldown of both.
#pragma once

#include "platform/core/ref.h"

#include <string>
#include <string_view>

class Button;
class Label;

namespace ReklamDamgasi {

/// The seconds left of a cooldown of this length. A stamp that is no number counts as none.
float KalanSoguma(float sure);
/// Pays the gold, starts the cooldown and saves both.
void OdulVer(int altin);
/// As "04:59".
std::string SureMetni(float saniye);
/// While a cooldown of this length runs, dims the button, shuts it to touches and writes `bekleyen`
/// and the time left on it; after, lights it and writes `hazir`.
void ButonuBoya(Ref<Button> buton, Ref<Label> yazi, float sure, std::string_view bekleyen,
                std::string_view hazir);

}  // namespace ReklamDamgasi
