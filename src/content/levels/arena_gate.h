/// The gate of a boss's arena, sealed until its seal is found, with the seal itself. At yaw 0 the
/// gate closes a passage that runs along z.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class ArenaAnahtari;
class ArenaKapisi;

namespace level {

/// A riveted slab 6.4 m wide, 3.4 m high and 0.8 m thick standing shut on `base`, in a frame whose
/// lintel holds it when it has risen its own height. The frame's piers stand either side of the
/// 6.4 m, 1 m wide each.
Ref<ArenaKapisi> addArenaGate(Vec3 base, float yaw);

/// The arena seal, floating over `base`, that unseals `gate` when taken.
Ref<ArenaAnahtari> addArenaSeal(Vec3 base, Ref<ArenaKapisi> gate);

}  // namespace level
