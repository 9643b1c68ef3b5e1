/// Scene reset: how the run's static state is kept from outliving its scene.
#pragma once

#include "platform/scene/scenes.h"

/// Calls `Sifirla` now, and after every scene load from now on, before the scene's starts.
template <void (*Sifirla)()>
void HerSahnedeSifirla()
{
    scenes::followLoads([](const std::string& /*scene*/) { Sifirla(); });
}
