/// Crow: circles above a point, bobbing and flapping.
#pragma once

#include "platform/scene/component.h"

class Karga : public Component {
public:
    Vec3 merkez{0};
    float yaricap = 9;
    float yukseklik = 7;   ///< Above `merkez`.
    float hiz = 0.35f;     ///< Radians a second.
    float salinim = 1.2f;  ///< How far it bobs.
    Ref<Object> kanatSol;
    Ref<Object> kanatSag;
    float kanatHiz = 7;
    float kanatAci = 38;

private:
    void onStart() override;
    void onUpdate() override;

    float faz = 0;
};
