#include "enemies/enemy_animator.h"

#include "enemies/dusman_sarsilma.h"
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "player/health_system.h"

namespace {

constexpr float parameterDamping = 0.12f;
constexpr float slowestWalk = 0.55f;
constexpr float fastestWalk = 2.2f;

/// The share of the way that the smoothed speed moves in a frame of this length. A crowd's drivers
/// all ask it with the same length, so the last answer is kept.
float smoothingShare(float seconds)
{
    constexpr float rate = 10;
    static float lastSeconds = -1;
    static float share = 0;
    if (seconds != lastSeconds) {
        lastSeconds = seconds;
        share = 1 - std::exp(-rate * seconds);
    }
    return share;
}

bool isAttackState(std::string_view state)
{
    return state == "Saldiri" || state == "Saldiri2" || state == "Attack";
}

}  // namespace

void EnemyAnimator::onCreate()
{
    if (!animator)
        animator = get<Animator>();
    if (!ai)
        ai = getInParents<EnemyAI>();
    if (!health)
        health = getInParents<HealthSystem>();
    if (!agent)
        agent = getInParents<NavAgent>();
    yuruCarpanVar = animator && animator->hasParameter("YuruCarpan", ParameterType::Float);
    sarsilma = DusmanSarsilma::Kur(animator);
}

void EnemyAnimator::onEnable()
{
    oncekiPoz.reset();
    if (ai) {
        ai->OnSaldiriAni.subscribe(this, &EnemyAnimator::OnAttack);
        ai->OnHasarAldi.subscribe(this, &EnemyAnimator::OnHit);
    }
    if (health)
        health->OnDeath.subscribe(this, &EnemyAnimator::OnDeath);
}

void EnemyAnimator::onDisable()
{
    if (lastStepped == this)
        lastStepped = nullptr;
    if (ai) {
        ai->OnSaldiriAni.unsubscribe(this);
        ai->OnHasarAldi.unsubscribe(this);
    }
    if (health)
        health->OnDeath.unsubscribe(this);
}

void EnemyAnimator::HavuzSifirla()
{
    oldu = false;
    oncekiPoz.reset();
    sonTamTepki = -infinity;
    yumusakHiz = 0;
    if (sarsilma)
        sarsilma->Sifirla();
}

void EnemyAnimator::onUpdate()
{
    // Looked up once: nothing below can take the animator away.
    Animator* driven = animator.get();
    if (!driven || oldu)
        return;
    driven->prefetchParameters();
    AskAhead(*driven);
    const float speed = MeasureSpeed();
    const Parametreler& yerler = ParametreYerleri(*driven);
    driven->setFloat(yerler.hiz, speed, parameterDamping);
    yumusakHiz = lerp(yumusakHiz, speed, smoothingShare(clocks::delta()));
    if (yuruCarpanVar) {
        const float rate = referansHiz > 0.01f ? speed / referansHiz : 1;
        driven->setFloat(yerler.yuruCarpan, clamp(rate, slowestWalk, fastestWalk),
                         parameterDamping);
    }
}

void EnemyAnimator::AskAhead(const Animator& driven)
{
    // A crowd's drivers and animators lie apart in memory, and the updates ask ahead only for a
    // component's first line: the next driver's others, and its animator's parameters, are asked
    // for here, a figure's updates before they are read.
    if (nextLines) {
        __builtin_prefetch(nextLines);
        __builtin_prefetch(nextLines + cacheLineSize);
        __builtin_prefetch(nextParameters, 1);
    }
    if (lastStepped) {
        lastStepped->nextLines = reinterpret_cast<const char*>(this) + cacheLineSize;
        lastStepped->nextParameters = driven.parametersLine();
    }
    lastStepped = this;
}

const EnemyAnimator::Parametreler& EnemyAnimator::ParametreYerleri(const Animator& driven)
{
    if (driven.graphAddress() != parametreler.graph) {
        parametreGrafi = driven.graph();
        parametreler = {.graph = parametreGrafi.get(),
                        .hiz = driven.parameterIndex("Hiz"),
                        .yuruCarpan = driven.parameterIndex("YuruCarpan")};
    }
    return parametreler;
}

float EnemyAnimator::MeasureSpeed()
{
    // A crowd's agents lie apart in memory, and in the endless mode every one is off.
    if (NavAgent::anyRunning() && agent && agent->isEnabled() && agent->isOnMesh()) {
        oncekiPoz.reset();
        return length(flat(agent->velocity()));
    }
    // A glance that keeps nothing: the figure's root moves on every frame, and a kept place here
    // would have that move mark this part stale again, reading it from memory.
    const Vec3 here = object()->positionUnkept();
    const Vec3 before = std::exchange(oncekiPoz, here).value_or(here);
    return clocks::delta() > 1e-4f ? flatDistance(before, here) / clocks::delta() : 0;
}

void EnemyAnimator::onAnimationEvent(std::string_view name)
{
    if (name == "VurusAni")
        VurusAni();
}

void EnemyAnimator::VurusAni()
{
    if (ai && !oldu)
        ai->MeleeHasarUygula();
}

void EnemyAnimator::OnAttack()
{
    if (animator && !oldu)
        animator->setTrigger("Saldir");
}

bool EnemyAnimator::IsAttacking() const
{
    return isAttackState(animator->stateName()) || isAttackState(animator->nextStateName());
}

bool EnemyAnimator::WasHitHard() const
{
    return !health || static_cast<float>(health->sonAlinanHasar) >=
                          agirDarbeOrani * static_cast<float>(health->maxHealth);
}

void EnemyAnimator::OnHit()
{
    if (!animator || oldu)
        return;
    if (sarsilma)
        sarsilma->Darbe();

    if (IsAttacking()) {
        if (WasHitHard())
            animator->setTrigger("Vuruldu");
    } else if (yumusakHiz <= tamTepkiMaxHiz && clocks::now() - sonTamTepki >= tamTepkiBekleme) {
        sonTamTepki = clocks::now();
        animator->setTrigger("Vuruldu");
    }
}

void EnemyAnimator::OnDeath()
{
    if (std::exchange(oldu, true))
        return;
    if (sarsilma)
        sarsilma->Sifirla();
    if (animator)
        animator->setTrigger("Oldu");
    if (ai)
        ai->setEnabled(false);
    if (agent && agent->isOnMesh())
        agent->isStopped = true;
    if (const Ref<Collider> collider = getInParents<Collider>())
        collider->setEnabled(false);
}
