/// The objective compass at the top of the HUD. It needs the HUD's "Canvas", so add it after the
/// player.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class HedefPusula;

namespace level {

/// Leads to the lift's cabin key, then to the lift standing at `lift` (x, z) while the player is
/// on the ground floor, then to `exit`.
Ref<HedefPusula> addObjectiveCompass(Vec2 lift, Vec3 exit);

}  // namespace level
