/*
 * Lets scene loads run a callback that multiplies ambient intensity by the scene's table factor;
 * unlisted scenes keep theirs.
 */
#include "shell/probe_parlaklik.h"

#include "platform/render/environment.h"
#include "platform/scene/scenes.h"

namespace {

struct SahneCarpani {
    std::string_view sahne;
    float carpan;
};

constexpr SahneCarpani CARPAN[] = {{"Level4", 1.4f}};

void Uygula(const std::string& sahne)
{
    for (const SahneCarpani& satir : CARPAN) {
        // The factor compounds on the current value: 0.5 becomes 0.7 in Level4.
        if (satir.sahne == sahne)
            environment().ambient.intensity *= satir.carpan;
    }
}

}  // namespace

void ProbeParlaklik::Kur()
{
    scenes::followLoads(Uygula);
}
