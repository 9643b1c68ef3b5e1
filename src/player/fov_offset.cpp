/*
 * Detects foreign writes by comparing the field of view with the value it last left there, and
 * adds its offset only after 0.6 s without one.
 */
#include "player/fov_offset.h"

#include "platform/scene/clocks.h"

#include <cmath>

namespace {

constexpr float negligibleDegrees = 0.01f;
constexpr float restoredWithinDegrees = 0.05f;
constexpr float backOffSeconds = 0.6f;

}  // namespace

bool FovOffset::Apply(float& fieldOfView, float wanted)
{
    const bool firstCall = sonYazilanFov < 0;
    const bool overwritten = firstCall || std::abs(fieldOfView - sonYazilanFov) > negligibleDegrees;
    if (overwritten) {
        // Only the first write of a contested spell is recorded, as later ones find no offset to
        // copy.
        if (!IsContested()) {
            kirliD = uygulananFov;
            temizBaz = sonYazilanFov - uygulananFov;
        }
        // The first call finds an unknown value, not a rival, so it starts no waiting time.
        if (!firstCall)
            yabanciSon = clocks::realNow();
        uygulananFov = 0;
    }

    float base = fieldOfView - uygulananFov;
    if (!IsContested() && kirliD != 0) {
        // A script that restores the value it found would otherwise bake the old offset in.
        if (std::abs(base - (temizBaz + kirliD)) <= restoredWithinDegrees)
            base = temizBaz;
        kirliD = 0;
    }

    const bool withheld = overwritten || IsContested() || std::abs(wanted) < negligibleDegrees;
    uygulananFov = withheld ? 0 : wanted;
    fieldOfView = sonYazilanFov = base + uygulananFov;
    return !overwritten;
}

bool FovOffset::IsContested() const
{
    return clocks::realNow() - yabanciSon <= backOffSeconds;
}
