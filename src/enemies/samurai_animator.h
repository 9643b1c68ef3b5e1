/// Animates a samurai with a humanoid rig by hand, on top of whatever its clips lay down: it bends
/// the spine, swings the sword arm and nods the head, lands the blow at the end of the swing, and
/// topples the body on death, unless the common corpse effect does. It sits on the object of the
/// samurai's animator.
#pragma once

#include "platform/scene/component.h"

class Animator;
class EnemyAI;
class HealthSystem;
class NavAgent;

class SamuraiAnimator : public Component {
public:
    /// Found in the parents when empty.
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;

    float windupSure = 0.4f;
    float vurusSure = 0.12f;

    /// The arm's swing, from −1 (cut through) to 1 (raised).
    float SaldiriAgirlik() const { return saldiriAgirlik; }
    float Flinch() const { return flinch; }
    /// Also once his health has died: the corpse effect switches this off before the death is
    /// heard.
    bool OlduMu() const;

    void Saldir();
    void Vuruldu();
    void Oldu();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onLateUpdate() override;

    Sequence SaldiriAkis();
    Sequence Devril();

    Ref<Animator> anim;
    Ref<Object> spine;
    Ref<Object> rArm;
    Ref<Object> rForeArm;
    Ref<Object> head;
    SequenceHandle saldiriCo;
    float hiz01 = 0;
    float bobT = 0;
    float saldiriAgirlik = 0;
    float flinch = 0;
    bool oldu = false;
};
