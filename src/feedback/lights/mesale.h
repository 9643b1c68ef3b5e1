/// Torch: makes a light and a flame waver together.
#pragma once

#include "platform/scene/component.h"

class Light;

class Mesale : public Component {
public:
    Ref<Light> isik;   ///< If not given, the first light below it.
    Ref<Object> alev;  ///< If not given, the child "Alev". Its scale and rotation are overwritten.
    float tabanSiddet = 3.4f;
    float tabanMenzil = 13;
    float hiz = 2.6f;

private:
    void onStart() override;
    void onUpdate() override;

    float ofset = 0;
};
