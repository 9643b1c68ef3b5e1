/// Interact-button manager: shows the HUD's "AcButton" only while something usable is in reach.
#pragma once

#include "platform/scene/component.h"

class AcButtonYonetici : public Component {
public:
    float bakisMenzili = 2.6f;  ///< Length of the look ray.
};
