/*
 * Keeps one stored time, that of the last rewarded ad, and derives the cooldown from it whenever
 * asked. OdulVer writes the stamp, KalanSoguma reads it, and ButonuBoya paints a button for the
 * moment of the call, so it must be called again for the time shown to advance.
 */
#include "hud/reklam_damgasi.h"

#include "platform/core/math.h"
#include "platform/core/number_format.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/altin.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view SON_ANAHTAR = "ZIVO_SonReklamZamani";

constexpr Color waitingCaption{0.55f, 0.5f, 0.42f};
constexpr Color waitingButton{0.1f, 0.1f, 0.1f, 0.9f};
constexpr Color readyCaption{1, 0.85f, 0.4f};
constexpr Color readyButton{0.16f, 0.11f, 0.03f, 0.95f};

}  // namespace

float ReklamDamgasi::KalanSoguma(float sure)
{
    const double last = text::parseDouble(prefs::getString(SON_ANAHTAR)).value_or(0);
    // Subtracted as doubles, since a float cannot hold UTC seconds to the second. A stamp 100
    // seconds old leaves 200 of a 300-second cooldown.
    return static_cast<float>(std::max(sure - (device::utcSeconds() - last), 0.0));
}

void ReklamDamgasi::OdulVer(int altin)
{
    // The gold and the time of its ad reach the disk in one save: a kill between two would keep the
    // gold and start no cooldown.
    const prefs::Batch reward;
    Altin::Ekle(altin);
    Altin::Yaz();
    prefs::setString(SON_ANAHTAR, fmt::to_string(device::utcSeconds()));
    prefs::save();
}

std::string ReklamDamgasi::SureMetni(float saniye)
{
    // Rounded down, so 299.7 reads as "04:59".
    return text::clock(floorToInt(saniye));
}

void ReklamDamgasi::ButonuBoya(Ref<Button> buton, Ref<Label> yazi, float sure,
                               std::string_view bekleyen, std::string_view hazir)
{
    const float left = KalanSoguma(sure);
    if (left > 0) {
        ui::edit(yazi).text(fmt::format("{}{}", bekleyen, SureMetni(left))).color(waitingCaption);
        ui::edit(buton).color(waitingButton).interactable(false);
    } else {
        ui::edit(yazi).text(hazir).color(readyCaption);
        ui::edit(buton).color(readyButton).interactable(true);
    }
}
