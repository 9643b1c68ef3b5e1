/// Badge icons: the small pictures on buttons and counters.
#pragma once

#include "platform/core/ref.h"

class Object;

namespace SonsuzIkonlar {

/// Adds the ad badge, `boy` high, at the left of a button.
Ref<Object> ReklamIkonuEkle(Ref<Object> buton, float boy);

}  // namespace SonsuzIkonlar
