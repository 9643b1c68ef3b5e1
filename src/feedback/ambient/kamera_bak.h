/// Billboard: keeps its object's +z pointing away from the camera.
#pragma once

#include "platform/scene/component.h"

class KameraBak : public Component {
    void onLateUpdate() override;
};
