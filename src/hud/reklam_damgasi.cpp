#include "hud/reklam_damgasi.h"

#include "platform/core/math.h"
#include "platform/core/number_format.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view SON_ANAHTAR = "ZIVO_SonReklamZamani";

}  // namespace

float ReklamDamgasi::KalanSoguma(float sure)
{
    const double last = text::parseDouble(prefs::getString(SON_ANAHTAR)).value_or(0);
    return static_cast<float>(std::max(sure - (device::utcSeconds() - last), 0.0));
}

void ReklamDamgasi::OdulVer(int altin)
{
    Altin::Ekle(altin);
    Altin::Yaz();
    prefs::setString(SON_ANAHTAR, fmt::to_string(device::utcSeconds()));
    prefs::save();
}

std::string ReklamDamgasi::SureMetni(float saniye)
{
    return text::clock(floorToInt(saniye));
}
