/// A piece thrown off by a blow: it falls, tumbles and is gone after a moment, on its own, however
/// whatever threw it fares.
#pragma once

#include "platform/scene/component.h"

class UcanParca : public Component {
public:
    Vec3 hiz{0};     ///< Metres a second; gravity adds to it.
    Vec3 donus{0};   ///< Degrees a second about its own axes.
    float omur = 1;  ///< Seconds of game time.

private:
    void onUpdate() override;

    float gecen = 0;
};
