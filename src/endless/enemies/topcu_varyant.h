/// Artillery variant: winds up a glow in its hand, and throws a slow, heavy fireball.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class HealthSystem;

class TopcuVaryant : public Component {
public:
    /// `hc` is the factor on its damage.
    void Kur(Ref<HealthSystem> h, float hc);

private:
    void onUpdate() override;
    void onDestroy() override;
    void Ates(Vec3 el, Vec3 hedef);

    Ref<HealthSystem> hs;
    float hasarCarp = 1;
    float sonraki = 0;              ///< The time of the next attempt.
    std::optional<float> hazirBas;  ///< When the running wind-up began.
};
