/// Endless death burst: the pixel debris that stands in for a corpse.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"

class Object;

namespace SonsuzOlumPatlama {

/// In the colours of `kaynak`, or else in shades of `tint`.
void Patlat(Vec3 poz, Color tint, float boy, Ref<Object> kaynak = {});

}  // namespace SonsuzOlumPatlama
