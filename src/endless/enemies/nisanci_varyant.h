/// Sniper variant: tracks the player with a laser, locks, and fires along the locked line.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class HealthSystem;
class Line;

class NisanciVaryant : public Component {
public:
    /// `hc` is the factor on its damage.
    void Kur(Ref<HealthSystem> h, float hc);

private:
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    void SarjiDene(Vec3 goz, Vec3 hedef);
    void NisanAl(Vec3 goz, Vec3 hedef, float t);
    void Ates(Vec3 goz, Vec3 hedef);
    void IsiniSondur();

    Ref<HealthSystem> hs;
    Ref<Line> lr;
    float hasarCarp = 1;
    float sonraki = 0;             ///< The time of the next attempt.
    std::optional<float> sarjBas;  ///< When the running charge began.
    Vec3 kilitNokta{0};
    bool kilitli = false;
    float isinSure = 0;  ///< What is left of the beam's afterglow.
};
