/// Black hole: opens one ahead of where the player looks.
#pragma once

#include "platform/scene/component.h"

class OtoKaraDelik : public Component {
public:
    int seviye = 1;

private:
    void onUpdate() override;

    float sonraki = 0;
};
