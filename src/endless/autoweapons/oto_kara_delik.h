/// Black hole: opens one ahead of where the player looks.
#pragma once

#include "platform/scene/component.h"

class OtoKaraDelik : public Component {
public:
    int seviye = 1;

private:
    void onUpdate() override;
    float Yaricap() const;
    /// The speed of the pull, in metres a second.
    float CekimGucu() const;
    float Sure() const;
    int TikHasar() const;
    /// Of the collapse.
    int PatlamaHasari() const;
    float Periyot() const;

    float sonraki = 0;
};
