/*
 * A stored switch, on until the player first sets it, gates each pulse.
 */
#include "feedback/titresim.h"

#include "platform/core/math.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"

namespace {
constexpr std::string_view key = "ZIVO_Titresim";
}

bool Titresim::Acik()
{
    return prefs::getInt(key, 1) == 1;
}

void Titresim::SetAcik(bool acik)
{
    prefs::setBool(key, acik);
    prefs::save();
}

void Titresim::Titret(int ms, int siddet)
{
    // A strength of 0 still pulses, raised to 1.
    if (ms > 0 && Acik())
        device::vibrate(ms, clamp(siddet, 1, 255));
}
