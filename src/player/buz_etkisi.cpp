/*
 * Slows an enemy once and keeps it slow for as long as `Tazele` is called again in time; `Birak`
 * undoes the slow.
 */
#include "player/buz_etkisi.h"

#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/light.h"

namespace {

constexpr float buzSuresi = 2.8f;
constexpr float buzHizi = 0.42f;

}  // namespace

void BuzEtkisi::Tazele()
{
    Uzat(buzSuresi);
    // A further hit only extends the time. A speed of 5 drops to 2.1, and must not drop again to
    // 0.88.
    if (std::exchange(yavas, true))
        return;

    buzAi = getInParents<EnemyAI>();
    agent = getInParents<NavAgent>();
    HiziCarp(buzHizi);

    gorsel = Object::create("BuzIsik", object());
    gorsel->setLocalPosition(axis::up);
    addPointLight(gorsel, {0.45f, 0.75f, 1}, 2.2f, 3);
}

void BuzEtkisi::Birak()
{
    // Dividing, rather than restoring a saved speed, lets overlapping slows end in any order.
    if (std::exchange(yavas, false))
        HiziCarp(1 / buzHizi);
}

void BuzEtkisi::HiziCarp(float carpan)
{
    // Only one of the two is scaled, with the AI preferred.
    if (buzAi)
        buzAi->hizCarpani *= carpan;
    else if (agent)
        agent->speed *= carpan;
}
