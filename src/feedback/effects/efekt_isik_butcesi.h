/// Effect-light budget: keeps only a few of the lights that effects make switched on.
#pragma once

#include "platform/core/ref.h"

class Light;

namespace EfektIsikButcesi {

/// Gives the light a place in the budget and switches it on.
void Al(Ref<Light> light);
void Birak(Ref<Light> light);
/// Start-up hook.
void Sifirla();

}  // namespace EfektIsikButcesi
