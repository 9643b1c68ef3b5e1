/// The alarm of a building whose power comes back when its lift's fuse is fitted: the one alarm of
/// the scene, with its layered siren, and the red beacons on its ceilings.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <vector>

class AlarmLambasi;
class AlarmOlayi;
class Light;
class Object;

namespace level {

/// The scene's alarm. `lights` are what the power brings back; when empty, every point light.
Ref<AlarmOlayi> addAlarm(std::vector<Ref<Light>> lights = {});

/// A rotating red beacon hanging 0.66 m from the ceiling at `ceiling`, dark until the alarm
/// sounds.
Ref<AlarmLambasi> addAlarmBeacon(Vec3 ceiling);

/// Makes `checkpoint`, a checkpoint's zone beyond the lift's ride, start the scene again with the
/// alarm sounded, every ward of the scene open and empty, and the lift up with its parts in. Call
/// it once the alarm, the wards and the lift have been built.
void pastTheAlarm(const Ref<Object>& checkpoint);

}  // namespace level
