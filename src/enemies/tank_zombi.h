/// Charger: swells as a warning, then rushes along a fixed line. If it misses it stumbles, which is
/// the player's opening. Its brain is switched off meanwhile.
#pragma once

#include "platform/scene/component.h"

class Animator;
class EnemyAI;
class HealthSystem;
class Light;
class NavAgent;

class TankZombi : public Component {
public:
    float chargeMenzil = 12;  ///< The farthest that it charges from.
    float chargeHizi = 11;
    float telegrafSuresi = 1.4f;  ///< Seconds of warning.
    float chargeCooldown = 5;     ///< From one warning to the next.
    int chargeHasari = 30;
    float chargeYaricap = 1.3f;  ///< The reach of a hit,
    float onKonisi = 0.3f;       ///< and the least cosine between the run and the victim.
    float maxChargeSuresi = 2.5f;
    float sersemSuresi = 2.8f;  ///< Seconds that a stumble leaves it dizzy,
    float carpmaHasari = 8;     ///< and the health that it costs.

private:
    void onStart() override;
    void onUpdate() override;

    bool IsLiving() const;
    bool OnMesh() const;
    bool HasRunUp() const;
    void Halt();
    void SetAnimationSpeed(float speed);
    Sequence Charge();
    Sequence Telegraph(Vec3 yon);
    Sequence Run(Vec3 yon);
    bool Reaches(Vec3 yon) const;
    bool FacesWall(Vec3 yon) const;
    void Ram(Vec3 yon);
    Sequence Tokezle();
    void EndCharge();

    Ref<EnemyAI> ai;
    Ref<NavAgent> agent;
    Ref<HealthSystem> hp;
    Ref<Animator> anim;
    Ref<Object> player;
    Ref<Light> uyari;
    Vec3 govdeBasOlcek{1};  ///< The root's own scale.

    SequenceHandle charge;
    float sonCharge = -infinity;
    bool carpti = false;  ///< The last run hit the player.
    Ref<Object> gorsel;   ///< The model,
    Quat gorselBasRot;    ///< and its rotation before the charge.
};
