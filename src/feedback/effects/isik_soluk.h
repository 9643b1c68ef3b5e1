/// Light fade: dims the light on its object to nothing, within the effect-light budget.
#pragma once

#include "platform/scene/component.h"

class Light;

class IsikSoluk : public Component {
public:
    float omur = 0.15f;   ///< Seconds that the fade takes.
    float basSiddet = 2;  ///< The intensity that it begins with.

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    Ref<Light> l;
    float t = 0;
};
