#include "feedback/sound/muzik_sistemi.h"

#include "platform/core/math.h"
#include "platform/storage/prefs.h"

namespace {
constexpr std::string_view key = "ZIVO_MuzikVol";
}

float MuzikSistemi::MuzikVol()
{
    return clamp01(prefs::getFloat(key, 1));
}

void MuzikSistemi::SetMuzikVol(float seviye)
{
    prefs::setFloat(key, seviye);
}
