// Footsteps, one set for each kind of ground the player walks on. A set holds four steps that
// differ a little in pitch and grit, so that no two in a row sound alike.

#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

#include <fmt/format.h>

using namespace sfx;

namespace {

constexpr int stepsInASet = 4;
/// Softer than the effects: a step is heard often, and under everything else.
constexpr float stepPeak = 0.5f;

/// A boot on riveted plate: a dull knock with a short ring of the plate under it.
Sound ironStep(float pitch)
{
    return mix({{crack(2600 * pitch), 0.35f},
                {thump(120 * pitch, 0.07f), 0.9f},
                {clang(430 * pitch, 0.16f), 0.16f, 0.004f}})
        .filter(Pass::Low, 4200);
}

/// A boot sinking into ash and cinders: soft grit, hardly any knock.
Sound ashStep(float pitch)
{
    return mix({{crunch(1100 * pitch, 0.16f), 0.8f}, {thump(75 * pitch, 0.06f), 0.5f}})
        .filter(Pass::Low, 3000);
}

/// A boot on bare rock: a hard click, a short knock and a few grains rolling off.
Sound rockStep(float pitch)
{
    return mix({{crack(1900 * pitch), 0.5f},
                {thump(95 * pitch, 0.06f), 0.8f},
                {crunch(2400 * pitch, 0.07f), 0.25f, 0.01f}})
        .filter(Pass::Low, 5200);
}

void addSet(std::string_view name, Sound (*step)(float pitch))
{
    for (int i = 0; i < stepsInASet; ++i) {
        const float pitch = 0.92f + 0.05f * float(i);
        sounds::add(
            fmt::format("Ses/Adim/{}{}", name, i + 1), [step, pitch] { return step(pitch); },
            stepPeak);
    }
}

}  // namespace

void sounds::registerSteps()
{
    addSet("Demir", ironStep);
    addSet("Kul", ashStep);
    addSet("Kaya", rockStep);
}
