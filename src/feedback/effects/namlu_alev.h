/// Muzzle flash: one shared star, tongue of flame and light, moved to the muzzle at every shot.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"

class Object;
enum class SilahKarakteri;

namespace NamluAlev {

void Goster(Ref<Object> origin, Color renk, SilahKarakteri karakter);

}  // namespace NamluAlev
