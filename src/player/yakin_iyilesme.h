/// Close-range healing: in the campaign, point-blank hits heal from a small store that refills.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Object;

namespace YakinIyilesme {

/// The player's gun has dealt `hasar` at `nokta`.
void Vurus(Ref<Object> oyuncu, Vec3 nokta, int hasar);

}  // namespace YakinIyilesme
