/*
 * Adds procedural motion to a rig's bones in the late update, driven by a few weights. The regular
 * update smooths speed and lets the flinch fade, while an attack sequence drives the arm's weight
 * and deals the melee blow. The brain's and the health's events start attack, flinch and death.
 * Once `oldu` is set the updates stop for good, and the body may be toppled by its root.
 */
#include "enemies/samurai_animator.h"

#include "enemies/enemy_ai.h"
#include "feedback/effects/olum_efekti.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/tween.h"
#include "player/health_system.h"

namespace {

constexpr float fullSpeed = 3.5f;
constexpr float recovery = 0.35f;
constexpr float fallTime = 0.6f;
constexpr float sinkDepth = 0.25f;

/// Turns a bone about an axis of the world.
void turn(const Ref<Object>& bone, Vec3 axis, float degrees)
{
    // Multiplying on the left turns the bone in world space, whatever way its own axes point.
    if (bone)
        bone->setRotation(aroundAxis(degrees, axis) * bone->rotation());
}

}  // namespace

void SamuraiAnimator::onCreate()
{
    anim = get<Animator>();
    if (!ai)
        ai = getInParents<EnemyAI>();
    if (!health)
        health = getInParents<HealthSystem>();
    if (!agent)
        agent = getInParents<NavAgent>();
    if (anim) {
        spine = anim->bone(HumanBone::Spine);
        rArm = anim->bone(HumanBone::RightUpperArm);
        rForeArm = anim->bone(HumanBone::RightForearm);
        head = anim->bone(HumanBone::Head);
    }
}

void SamuraiAnimator::onEnable()
{
    // Relies on onCreate having found the brain and the health; onDisable undoes the same three
    // subscriptions.
    if (ai) {
        ai->OnSaldiriAni.subscribe(this, &SamuraiAnimator::Saldir);
        ai->OnHasarAldi.subscribe(this, &SamuraiAnimator::Vuruldu);
    }
    if (health)
        health->OnDeath.subscribe(this, &SamuraiAnimator::Oldu);
}

void SamuraiAnimator::onDisable()
{
    if (ai) {
        ai->OnSaldiriAni.unsubscribe(this);
        ai->OnHasarAldi.unsubscribe(this);
    }
    if (health)
        health->OnDeath.unsubscribe(this);
}

bool SamuraiAnimator::OlduMu() const
{
    return oldu || (health && health->IsDead());
}

void SamuraiAnimator::onUpdate()
{
    if (oldu)
        return;
    const float dt = clocks::delta();
    const float v =
        agent && agent->isEnabled() && agent->isOnMesh() ? length(flat(agent->velocity())) : 0;
    hiz01 = lerp(hiz01, clamp01(v / fullSpeed), clamp01(dt * 6));
    // The sway's phase runs at 4 radians a second standing and 12 at full speed.
    bobT += dt * (hiz01 * 8 + 4);
    flinch = moveTowards(flinch, 0, dt * 4);
}

void SamuraiAnimator::onLateUpdate()
{
    if (oldu || !spine)
        return;
    // The axes come from the body, not the bones, so a lean goes the same way in any clip pose.
    // The turns add to the current pose and count on the clips renewing it.
    const Object& frame = ai ? *ai->object() : *object();
    const Vec3 right = frame.right(), up = frame.up(), forward = frame.forward();
    // Running leans one way and a hit the other: at full speed, just struck, 12 - 18 = -6 degrees.
    turn(spine, right, hiz01 * 12 - flinch * 18);
    turn(spine, forward, hiz01 * std::sin(bobT) * 6);
    if (std::abs(saldiriAgirlik) > 0.001f && rArm) {
        turn(rArm, right, saldiriAgirlik * 105);
        // The forearm bends only while the arm is raised: 45 degrees at 1, none below 0.
        turn(rForeArm, right, std::max(0.0f, saldiriAgirlik) * 45);
        turn(spine, up, saldiriAgirlik * 22);
        turn(spine, right, saldiriAgirlik * -8);
    }
    if (head && flinch > 0.01f)
        turn(head, right, flinch * -25);
}

void SamuraiAnimator::Saldir()
{
    if (OlduMu())
        return;
    // Two sequences at once would fight over the same weight.
    saldiriCo.stop();
    saldiriCo = start(SaldiriAkis());
}

Sequence SamuraiAnimator::SaldiriAkis()
{
    // Puts the arm at rest even when the sequence is cut short.
    const ScopeGuard dinlen([this] { saldiriAgirlik = 0; });
    co_await tween(windupSure, [this](float t) { saldiriAgirlik = ease::smooth(t); });
    co_await tween(vurusSure, [this](float t) { saldiriAgirlik = 1 - 2 * clamp01(t); });
    // The weight has gone from 1 to -1 by now, 0.52 seconds in with the default times. He may have
    // died meanwhile, so that is asked again.
    if (!OlduMu() && ai && ai->attackStyle == EnemyAI::AttackStyle::Melee)
        ai->MeleeHasarUygula();
    co_await tween(recovery, [this](float t) { saldiriAgirlik = clamp01(t) - 1; });
}

void SamuraiAnimator::Vuruldu()
{
    flinch = 1;
}

void SamuraiAnimator::Oldu()
{
    // Only the first call gets past, so he topples once.
    if (std::exchange(oldu, true))
        return;
    saldiriCo.stop();
    if (ai)
        ai->setEnabled(false);
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->isStopped = true;
    if (const Ref<Collider> collider = getInParents<Collider>())
        collider->setEnabled(false);
    // The common corpse effect, where the body has one, is what is seen: it topples him itself.
    const Ref<Object> root = ai ? ai->object() : object();
    if (!root->get<OlumEfekti>())
        start(Devril());
}

Sequence SamuraiAnimator::Devril()
{
    // With the animator off the limbs keep their last pose while the root tips over.
    if (anim)
        anim->setEnabled(false);
    const Ref<Object> root = ai ? ai->object() : object();
    const Quat q0 = root->rotation();
    const Vec3 p0 = root->position();
    const Quat q1 = q0 * euler(0, rng().range(-25, 25), rng().range(75, 95));
    co_await tween(fallTime, [&](float t) {
        const float u = ease::smooth(t);
        // The root may be destroyed before the fall is over.
        if (root)
            root->setPose(p0 - axis::up * sinkDepth * u, slerp(q0, q1, u));
    });
}
