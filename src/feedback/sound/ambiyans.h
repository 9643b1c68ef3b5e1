/// Ambience: a level's drone, and now and then a drip, a creak or a distant rumble; in a city
/// emptied of its traffic, the wind between its buildings and far sirens and alarms.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

class Ambiyans : public Component {
public:
    /// Hospital, hell or city.
    enum class Tur { Hastane, Cehennem, Sehir };

    Tur tur = Tur::Hastane;
    float droneSes = 0.18f;
    float olaySes = 0.35f;  ///< The level of the events.

private:
    void onStart() override;
    Sequence PlayEvents(Ref<AudioSource> olay);
};
