/// Sword: crescents swung the way the player looks.
#pragma once

#include "platform/scene/component.h"

class OtoKilic : public Component {
public:
    int seviye = 1;

    /// Swings in a series.
    static int Savurus(int level) { return level >= 2 ? 2 : 1; }

private:
    void onUpdate() override;
    int Hasar() const;
    /// The whole arc, in degrees.
    float Yay() const;
    float Menzil() const;
    float Periyot() const;
    Sequence SavurusSerisi();
    /// `side` is 1 for a swing from left to right, −1 for the way back.
    void Savur(float side);

    float sonraki = 0;
};
