/// The lift of a two-storey building: its shaft, its cabin "Kabin" with sliding doors and the zone
/// that tells whether the player stands in it, the two slots on the landing beside its doors for
/// the cabin key and the power fuse, the fuse box over them, and the two parts for the level to lay
/// somewhere. At yaw 0 the doors face +z.
#pragma once

#include "campaign/chapter1_2/asansor_anahtari.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class BolgeUyandirici;
class Elevator;
class Object;
class ParcaYuvasi;
class SigortaKutusu;

namespace level {

struct LiftSetup {
    float upperFloor = 4.5f;  ///< The upper landing's floor, above the base.
    /// The upper floor's enemies, asleep until the trip; when empty, every enemy above 3 m.
    Ref<Object> upperFloorEnemies;
    bool wakeUpperFloorOnTheWay = false;
};

struct Lift {
    Ref<Elevator> elevator;
    Ref<ParcaYuvasi> keySlot;   ///< Beside the doors on the landing, on the −x side,
    Ref<ParcaYuvasi> fuseSlot;  ///< and on the +x side, under the fuse box.
    Ref<SigortaKutusu> fuseBox;
};

/// The shaft stands on `base`, the ground floor under the cabin's middle, and is 5 m wide and
/// 4.3 m deep, from 2.15 m behind `base` to 2.15 m before it: keep the upper floor's slab out of
/// that footprint. Its walls rise 3.6 m above the upper landing, each landing has a doorway in its
/// front wall with a steel sill that reaches 0.6 m out onto the landing, and the cabin's floor
/// stands 0.2 m above the floor it serves.
Lift addLift(Vec3 base, float yaw, const LiftSetup& setup = {});

/// One of the lift's parts floating over `base`, taken by walking into it; taking it springs
/// `trap` when given. The cabin key is named "AsansorAnahtari", which the objective compass looks
/// for; the fuse "AsansorSigortasi".
Ref<AsansorAnahtari> addLiftPart(AsansorAnahtari::ParcaTuru kind, Vec3 base, Ref<Elevator> lift,
                                 Ref<BolgeUyandirici> trap = {});

}  // namespace level
