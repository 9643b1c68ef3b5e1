/// Ambience: a level's drone, and now and then a drip, a creak or a distant rumble.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

class Ambiyans : public Component {
public:
    /// Hospital or hell.
    enum class Tur { Hastane, Cehennem };

    Tur tur = Tur::Hastane;
    float droneSes = 0.18f;
    float olaySes = 0.35f;  ///< The level of the events.

private:
    void onStart() override;
    Sequence PlayEvents(Ref<AudioSource> olay);
};
