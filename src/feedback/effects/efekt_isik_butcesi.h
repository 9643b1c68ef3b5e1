/// Effect-light budget: keeps only a few of the lights that effects make switched on.
#pragma once

#include "platform/core/ref.h"

class Light;

namespace EfektIsikButcesi {

/// Gives the light a place in the budget and switches it on. The oldest go out to make room.
void Al(Ref<Light> light);
/// Gives its place back and switches it off. Both accept a light that is gone.
void Birak(Ref<Light> light);
/// Start-up hook, at registration: forgets every light.
void Sifirla();

}  // namespace EfektIsikButcesi
