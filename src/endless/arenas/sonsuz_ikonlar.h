/// Badge icons: the small pictures on buttons and counters.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Object;
struct Sprite;

namespace SonsuzIkonlar {

/// The skull.
Shared<Sprite> KuruKafa();
/// The ad badge: an amber plate with a play triangle.
Shared<Sprite> Reklam();
/// Adds the ad badge, `boy` high, at the left of a button.
Ref<Object> ReklamIkonuEkle(Ref<Object> buton, float boy);

}  // namespace SonsuzIkonlar
