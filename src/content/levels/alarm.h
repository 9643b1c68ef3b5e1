/// The alarm of a building whose power comes back when its lift's fuse is fitted: the one alarm of
/// the scene, with its layered siren, and the red beacons on its ceilings.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <vector>

class AlarmLambasi;
class AlarmOlayi;
class Light;

namespace level {

/// The scene's alarm. `lights` are what the power brings back; when empty, every point light.
Ref<AlarmOlayi> addAlarm(std::vector<Ref<Light>> lights = {});

/// A rotating red beacon hanging 0.66 m from the ceiling at `ceiling`, dark until the alarm
/// sounds.
Ref<AlarmLambasi> addAlarmBeacon(Vec3 ceiling);

}  // namespace level
