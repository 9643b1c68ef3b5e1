/// Acid pool: burns one victim who stands in it, and dries up. The caller makes its flat object.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class AsitHavuzu : public Component {
public:
    /// Arms it, and removes its object after `lifetime` seconds.
    void Init(Ref<HealthSystem> playerHp, float r, int dmg, float lifetime);

private:
    void onUpdate() override;

    Ref<HealthSystem> hedef;
    float yaricap = 0;
    float omur = 0;  ///< Seconds left.
    int hasar = 0;
    float sonHasarZamani = -infinity;
};
