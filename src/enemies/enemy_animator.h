/// Turns an enemy's movement, attacks, wounds and death into its animator's parameters. It sits on
/// the model, beside the animator.
///
/// It writes the floats "Hiz" and, if there is one, "YuruCarpan", fires the triggers "Saldir",
/// "Vuruldu" and "Oldu", and expects the event "VurusAni" at the hit frame of a melee attack.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

#include <optional>

class Animator;
class AnimationGraph;
class DusmanSarsilma;
class EnemyAI;
class HealthSystem;
class NavAgent;

class EnemyAnimator : public Component, public IHavuzSifirlanir {
public:
    /// Those left empty are found on the object or its parents.
    Ref<Animator> animator;
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;

    float referansHiz = 2.6f;      ///< The ground speed at which the walk plays at its own rate.
    float tamTepkiBekleme = 1.4f;  ///< Least time between two full hit reactions.
    float tamTepkiMaxHiz = 0.8f;   ///< Any faster, a hit only shakes the bones.
    float agirDarbeOrani = 0.2f;   ///< A hit of this share of its health interrupts an attack.

    /// The hit frame of a melee attack.
    void VurusAni();
    void HavuzSifirla() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onAnimationEvent(std::string_view name) override;

    float MeasureSpeed();
    bool IsAttacking() const;
    bool WasHitHard() const;
    void OnAttack();
    void OnHit();
    void OnDeath();

    /// Where the graph keeps "Hiz" and "YuruCarpan", looked up again when the graph changes.
    struct Parametreler {
        Shared<AnimationGraph> graph;  ///< Held, so that no other graph can take its address.
        int hiz = -1;
        int yuruCarpan = -1;
    };
    const Parametreler& ParametreYerleri();

    Ref<DusmanSarsilma> sarsilma;
    Parametreler parametreler;
    std::optional<Vec3> oncekiPoz;  ///< Where it stood a frame ago.
    float sonTamTepki = -infinity;  ///< The time of the last full hit reaction.
    float yumusakHiz = 0;           ///< Smoothed ground speed.
    bool yuruCarpanVar = false;
    bool oldu = false;
};
