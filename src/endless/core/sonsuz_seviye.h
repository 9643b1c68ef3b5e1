/// Level: the run's experience, and the level-up cards still to be picked.
#pragma once

#include "platform/scene/component.h"

class SonsuzSeviye : public Component {
public:
    static inline Ref<SonsuzSeviye> Instance;

    /// The terms of the experience curve.
    int tabanXP = 6;
    int dogrusalXP = 6;
    float usXP = 2;

    int seviye = 1;
    int xp = 0;
    int bekleyenKart = 0;

    /// The experience that it takes to reach this level from the one before.
    int GerekenXP(int hedefSeviye) const;
    /// Progress towards the next level, in 0..1.
    float Oran() const;
    /// Collects a gem: may level up and open the card screen.
    void ElmasEkle(int deger);

private:
    void onCreate() override { Instance = this; }
};
