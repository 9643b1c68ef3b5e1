/// Muzzle flash: one shared star, tongue of flame and light, moved to the muzzle at every shot.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"

class Object;
enum class SilahKarakteri;

namespace NamluAlev {

/// `origin` is the muzzle, or the main camera for a gun that has none.
void Goster(Ref<Object> origin, Color renk, SilahKarakteri karakter);

}  // namespace NamluAlev
