/// Tilts an enemy's model away from a hit and flashes it. It runs in real time, so that hit-stop
/// does not freeze it, and is switched off between hits.
#pragma once

#include "enemies/saved_emission.h"
#include "platform/scene/component.h"

class EnemyAI;
class HealthSystem;
class IFlinchControl;
class Renderer;

/// How hard a hit rocks an enemy, up to 1.3. Big enemies feel it less.
float flinchStrength(int damage, float weight, int maxHealth);

class EnemyFlinch : public Component {
public:
    /// A hit that the enemy survived. With no direction it is taken to come from the camera.
    void Reagir(Vec3 incoming, int damage, float weight);
    /// Ends the flash now.
    void NormalEmisyon();

private:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

    bool MayFlinch() const;
    Vec3 HitDirection(Vec3 incoming) const;
    void Flash();
    void Tilt();
    void RestorePose();

    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<IFlinchControl> boss;
    Ref<Object> visual;  ///< What is tilted. It never carries a collider.
    std::vector<Ref<Renderer>> rens;
    std::vector<SavedEmission> flashed;  ///< Empty unless it is flashing.

    Quat savedRotation;
    bool poseApplied = false;
    float age = 0;
    float duration = 0;
    float power = 0;
    float lastHit = -infinity;
    Vec3 direction{0};
};
