/// Diver variant: marks the player's place with a ring, leaps onto it, and lands dazed.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class HealthSystem;
class Line;

class DaliciVaryant : public Component {
public:
    /// `hc` is the factor on its damage.
    void Kur(Ref<EnemyAI> a, Ref<HealthSystem> h, float hc);
    /// Ends any leap, and hands the body back to its brain.
    void Iptal();

private:
    enum class Durum { Bekle, Hazirlik, Ucus };

    void onUpdate() override;
    void onDisable() override { Iptal(); }
    void onDestroy() override;

    void Gec(Durum yeni);
    void DalisiDene(Vec3 oyuncu);
    void Comel();
    void Uc();
    void Indi();

    Ref<EnemyAI> ai;
    Ref<HealthSystem> hs;
    Ref<Line> halka;
    float hasarCarp = 1;
    float sonraki = 0;  ///< The time of the next attempt.
    Durum durum = Durum::Bekle;
    float durumBas = 0;
    Vec3 bas{0};
    Vec3 hedef{0};
    bool eskiKilit = false;  ///< The brain's movement lock before the leap.
};
