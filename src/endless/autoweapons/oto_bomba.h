/// Ember bomb: lobbed at the densest crowd, where it bursts wide.
#pragma once

#include "platform/scene/component.h"

class OtoBomba : public Component {
public:
    int seviye = 1;

private:
    void onUpdate() override;
    Sequence Firlat(Vec3 aim);
    void Patlat(Vec3 point) const;

    float sonraki = 0;
};
