/// Auto-weapon visuals: the effect materials that everyone shares. Never edit one.
#pragma once

#include "platform/render/shapes.h"

namespace OtoGorsel3 {

const Shared<Material>& Simsek();      ///< Lightning.
const Shared<Material>& Telegraf();    ///< Warning rings.
const Shared<Material>& Fitil();       ///< Sparks.
const Shared<Material>& KanDamla();    ///< Blood drops.
const Shared<Material>& MayinGovde();  ///< A mine's body.
const Shared<Material>& MayinLamba();  ///< A mine's lamp.

/// A solid with no collider and no shadows, at the origin of `ebeveyn`, which may be empty.
Ref<Object> Primitif(Shape tur, Ref<Object> ebeveyn, Shared<Material> mat);

}  // namespace OtoGorsel3
