/// A quarantine ward: a small room of zombies behind a steel door that rises when the alarm opens
/// it, with a red lamp inside and an exit point before the door. Its origin is the middle of the
/// doorway on its floor, and at yaw 0 its door faces +z: the room lies behind, towards −z, and the
/// zombies come out towards +z. Keep 3.5 m clear before the door.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

class KilitliOda;

namespace level {

struct WardSetup {
    /// Their templates ("Creatures/Zombie") and feet, in the room's own space: x across, z from
    /// 0 at the door to −4.2 at the back wall.
    std::vector<std::pair<std::string, Vec3>> zombies;
    /// Whether to build the room itself; without it, only its door, the door's housing, its lamp,
    /// its exit point and its zombies go into a room that the level has built, whose doorway is
    /// 2.4 m wide and 2.6 m high.
    bool room = true;
};

/// The room is 5 m wide, 4.6 m deep and 3.2 m high, its walls and ceiling solid. The door, 2.4 m
/// by 2.6 m, rises 3 m into a housing 0.55 m deep in front of the doorway's wall, which stands
/// 6.2 m above the ward's floor: on a ground floor it reaches up through the next one.
Ref<KilitliOda> addLockedWard(Vec3 doorway, float yaw, const WardSetup& setup);

}  // namespace level
