/// What a hospital's way has passed before a checkpoint beyond its lift's ride. A scene started
/// again at that checkpoint finds the building as the player left it there: the alarm has
/// sounded, so the lights are up, the siren plays on and the beacons turn; every ward stands open
/// with its zombies gone; both of the lift's parts are in their slots and nowhere else, and the
/// cabin waits upstairs, its one ride spent.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class AlarmOlayi;
class AsansorAnahtari;
class Elevator;
class KilitliOda;
class ParcaYuvasi;

class AlarmGerisi : public Component {
public:
    /// After the alarm, the beacons, the wards, the lift and its slots have started, so that what
    /// it sets is not started over; before what the checkpoint gives back to the player.
    static constexpr int executionOrder = 100;

    Ref<AlarmOlayi> alarm;
    std::vector<Ref<KilitliOda>> odalar;
    Ref<Elevator> asansor;
    std::vector<Ref<ParcaYuvasi>> yuvalar;
    /// The parts, taken long ago.
    std::vector<Ref<AsansorAnahtari>> parcalar;

private:
    void onStart() override;
};
