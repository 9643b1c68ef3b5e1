/// Variants: gives some freshly spawned enemies one extra behaviour.
#pragma once

#include "platform/core/ref.h"

class Object;

namespace SonsuzVaryant {

/// The master switch. While it is off, endless enemies do not lead their shots either.
inline bool Acik = true;

/// The player, in either mode; empty when there is none.
Ref<Object> Oyuncu();

}  // namespace SonsuzVaryant
