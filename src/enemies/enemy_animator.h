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

class alignas(cacheLineSize) EnemyAnimator : public Component, public IHavuzSifirlanir {
    // A crowd's drivers lie apart in memory: what each frame reads fills the rest of the
    // component's own line and the next.
    bool oldu = false;
    bool yuruCarpanVar = false;
    float yumusakHiz = 0;  ///< Smoothed ground speed.

public:
    /// Those left empty are found on the object or its parents.
    Ref<Animator> animator;

private:
    std::optional<Vec3> oncekiPoz;  ///< Where it stood a frame ago.
    /// Where the graph keeps "Hiz" and "YuruCarpan", looked up again when the graph changes.
    struct Parametreler {
        const AnimationGraph* graph = nullptr;
        int hiz = -1;
        int yuruCarpan = -1;
    };
    Parametreler parametreler;

public:
    float referansHiz = 2.6f;  ///< The ground speed at which the walk plays at its own rate.

private:
    /// The driver that came after this one in the last frame's updates, and its animator's
    /// parameters, by address alone: asked for as this one steps, so that they come while the
    /// components between run. Only ever fetched ahead, never read, so they may be stale.
    const char* nextLines = nullptr;
    const void* nextParameters = nullptr;

public:
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;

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
    const Parametreler& ParametreYerleri(const Animator& driven);
    void AskAhead(const Animator& driven);

    Ref<DusmanSarsilma> sarsilma;
    /// Held, so that no other graph can take the address that `parametreler` knows it by.
    Shared<AnimationGraph> parametreGrafi;
    float sonTamTepki = -infinity;  ///< The time of the last full hit reaction.

    /// The last driver stepped, while it runs.
    static inline EnemyAnimator* lastStepped = nullptr;
};
