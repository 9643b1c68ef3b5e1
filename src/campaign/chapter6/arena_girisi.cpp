/*
 * Seals the square once, then lets each awake, living enemy left on the entry side shrink away in
 * its own Coz sequence. Muhurle picks them by side, distance and aggro; Coz first makes the enemy
 * inert, then waits, throws shards, shrinks it and reports its death.
 */
#include "campaign/chapter6/arena_girisi.h"

#include "campaign/chapter6/rumetadra.h"
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_random.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr float kuculme = 0.6f;
constexpr Color altin{0.85f, 0.68f, 0.25f, 1};
constexpr Color cyan{0.4f, 0.95f, 1, 1};

}  // namespace

void ArenaGirisi::onCreate()
{
    if (const Ref<BoxCollider> kutu = get<BoxCollider>())
        kutu->setTrigger(true);
}

void ArenaGirisi::onTriggerEnter(Collider& other)
{
    if (!oldu && other.object()->tag == "Player")
        Muhurle();
}

void ArenaGirisi::Muhurle()
{
    // Sets the flag and tests its old value in one step, so trigger and outside callers can both
    // call this.
    if (std::exchange(oldu, true))
        return;
    const Ref<Object> bariyer = boss ? boss->arenaBariyeri : Ref<Object>{};
    if (bariyer)
        bariyer->setActive(true);
    // Without a barrier the line is taken 3 units before the trigger along z. With the line at
    // 100, an enemy at z 100.4 still counts as outside, one at 100.5 does not.
    const float cizgi = bariyer ? bariyer->position().z : position().z - 3;
    CameraShake::Request(0.35f, 0.18f);
    for (const Ref<EnemyAI>& ai : findAll<EnemyAI>()) {
        if (ai->get<Rumetadra>())
            continue;
        const Ref<HealthSystem> can = ai->get<HealthSystem>();
        if (!can || can->IsDead())
            continue;
        if (GirisTarafinda(ai->position().z, cizgi) &&
            distance(ai->position(), position()) <= temizlemeYaricapi && ai->IsAggro())
            start(Coz(ai));
    }
}

Sequence ArenaGirisi::Coz(Ref<EnemyAI> ai)
{
    if (!ai)
        co_return;
    const Ref<HealthSystem> can = ai->get<HealthSystem>();
    ai->setEnabled(false);
    if (const Ref<NavAgent> ajan = ai->get<NavAgent>(); ajan && ajan->isEnabled()) {
        if (ajan->isOnMesh())
            ajan->isStopped = true;
        ajan->setEnabled(false);
    }
    // Keeps other damage from killing it halfway through; lifted again just before the scripted
    // death.
    if (can)
        can->invulnerable = true;
    for (const Ref<Collider>& c : ai->getAllInChildren<Collider>())
        c->setEnabled(false);
    if (const Ref<Animator> anim = ai->getInChildren<Animator>())
        anim->speed = 0;
    Random& zar = scenes::random<ArenaGirisi, 65>();
    // A random delay, so that a group does not dissolve in the same instant. The enemy may be
    // destroyed meanwhile, hence the test after it.
    co_await seconds(zar.range(0.1f, 0.5f));
    if (!ai)
        co_return;

    const Ref<Object> govde = ai->object();
    for (int i = 0; i < 8; ++i) {
        const Vec3 konum = govde->position() + Vec3(0, 1.2f, 0) + zar.insideSphere() * 0.4f;
        const float boyut = zar.range(0.06f, 0.14f);
        const Vec3 hiz = Rumetadra::KirintiYonu(zar, 0.5f) * zar.range(1.5f, 3.5f);
        // Shards 0, 3 and 6 are gold, the other five cyan.
        Rumetadra::KirintiYarat(konum, boyut, i % 3 == 0 ? altin : cyan, hiz,
                                zar.range(0.6f, 1.2f));
    }
    const Vec3 olcek = govde->localScale();
    for (float t = 0; t < kuculme && govde;) {
        t += clocks::delta();
        // The last step can overshoot the time, and the floor of 0 keeps the scale from turning
        // negative.
        govde->setLocalScale(olcek * std::max(1 - t / kuculme, 0.f));
        co_await nextFrame();
    }
    if (!govde)
        co_return;
    if (can) {
        can->invulnerable = false;
        can->SenaryoOlumu();
    }
    govde->setActive(false);
}
