/// Animation variance: a random phase and pace, so that a crowd does not march in step.
#pragma once

#include "platform/scene/component.h"

class AnimVaryans : public Component {
    void onStart() override;
};
