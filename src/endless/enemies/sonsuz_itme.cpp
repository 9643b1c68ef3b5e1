/*
 * Turns a hit into a velocity on the enemy's root, through a component added at the first push.
 * Later pushes add to what is left of it, and each update moves the enemy and decays it. Once
 * slow, the component disables itself, which also clears the remainder.
 */
#include "endless/enemies/sonsuz_itme.h"

#include "endless/enemies/elit_can_bari.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"

namespace {

/// The share of the speed that is left after a second, and the speed at which the slide ends.
constexpr float SONUM = 0.015f;
constexpr float DURMA_ESIGI = 0.35f;

}  // namespace

void SonsuzItme::Uygula(Ref<Object> hedef, Vec3 yon, float kuvvet)
{
    if (kuvvet <= 0 || !hedef)
        return;
    const Ref<EnemyAI> brain = hedef->getInParents<EnemyAI>();
    if (!brain || brain->getInParents<ElitCanBari>())
        return;
    const Ref<SonsuzItme> push = brain->object()->getOrAdd<SonsuzItme>();
    push->setEnabled(true);
    // A push with almost no length along the ground has no direction to normalize, so it adds
    // nothing.
    if (lengthSquared(flat(yon)) >= 0.0001f)
        push->hiz += normalized(flat(yon)) * kuvvet;
}

void SonsuzItme::onCreate()
{
    agent = get<NavAgent>();
    cc = get<CharacterController>();
}

void SonsuzItme::onUpdate()
{
    if (lengthSquared(hiz) < square(DURMA_ESIGI)) {
        setEnabled(false);
        return;
    }
    const Vec3 step = hiz * clocks::delta();
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->move(step);
    else if (cc && cc->isEnabled())
        cc->move(step);
    else
        object()->move(step);
    // The power makes the decay independent of frame rate: a push of 10 falls below 0.35 after
    // about 0.8 seconds.
    hiz *= std::pow(SONUM, clocks::delta());
}
