/// The skull door of the necropolis: a sealed double door of black stone under a great skull, with
/// three sockets across its lintel that light one by one as the skull keys are found. It opens by
/// itself once all three are held.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class KafatasiKapisi;

namespace skullDoor {

/// The doorway's width and height: each leaf is half as wide, and slides its own width aside.
inline constexpr float genislik = 7.2f;
inline constexpr float yukseklik = 5.6f;

}  // namespace skullDoor

/// Adds the door at `base` (the middle of its threshold), facing `yaw` degrees about the vertical
/// from +z, and returns it. Its frame stands 2.2 m to each side of the doorway, into which the
/// leaves slide; the scene's walls meet the frame's outer edges. The player needs a `KeyInventory`.
Ref<KafatasiKapisi> addSkullDoor(Vec3 base, float yaw);
