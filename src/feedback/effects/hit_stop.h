/// Hit-stop: a blink of slow motion that gives a blow its weight.
#pragma once

#include "platform/scene/component.h"

class HitStop : public Component {
public:
    /// Holds the time scale at `olcek` for `sure` seconds of real time. Dropped during another
    /// stop, slow motion or a pause.
    static void Dur(float sure, float olcek);

private:
    static Sequence Dondur(float sure, float olcek);

    static inline Ref<HitStop> ins;
    SequenceHandle durus;
};
