/// Lowers a wave gate's bars into the floor as soon as its object is shown, which the wave gate
/// does when it opens. Its object starts hidden.
#pragma once

#include "platform/scene/component.h"

class ParmaklikIndirici : public Component {
public:
    Ref<Object> parmaklik;  ///< The bars, with their collider and navigation obstacle.
    float derinlik = 3;     ///< Metres that they sink.
    float sure = 0.9f;

private:
    void onEnable() override;
    Sequence Indir();
};
