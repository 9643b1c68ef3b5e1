/// Menu camera drift: floats the camera about its starting place, in real time.
#pragma once

#include "platform/scene/component.h"

class MenuKameraSuzulme : public Component {
public:
    Vec3 hedef{1.6f, 3.4f, 10};        ///< The point looked at.
    Vec3 genlik{0.35f, 0.12f, 0.45f};  ///< How far it drifts along each axis.
    float hiz = 1;
    float yalpa = 0.6f;  ///< Degrees of roll.

private:
    void onStart() override { taban = position(); }
    void onLateUpdate() override;

    Vec3 taban{0};
};
