/*
 * Runs a fight as a chain of waves with a separate ambush beside it. onStart() switches off the
 * later waves and the ambush, and onUpdate() wakes the next wave once nobody in the current one
 * lives. Each check rests on yasiyor(), which ignores the active flag, so enemies still asleep
 * count as alive.
 */
#include "content/levels/karsilasma.h"

#include "enemies/enemy_ai.h"
#include "player/health_system.h"

namespace {

// A null entry or an enemy without a HealthSystem counts as dead, so neither holds up a wave.
bool yasiyor(const Ref<Object>& enemy)
{
    if (!enemy)
        return false;
    const Ref<HealthSystem> health = enemy->get<HealthSystem>();
    return health && !health->IsDead();
}

}  // namespace

void Karsilasma::onStart()
{
    for (std::size_t i = 1; i < dalgalar.size(); ++i) {
        for (const Ref<Object>& enemy : dalgalar[i]) {
            if (enemy)
                enemy->setActive(false);
        }
    }
    for (const Ref<Object>& enemy : pusu) {
        if (enemy)
            enemy->setActive(false);
    }
}

void Karsilasma::onUpdate()
{
    // An ambush that has been shown comes for the player at once.
    for (const Ref<Object>& enemy : pusu) {
        if (!enemy || !enemy->isActive())
            continue;
        pusuGosterildi = true;
        if (const Ref<EnemyAI> brain = enemy->get<EnemyAI>())
            brain->ZorlaAggro();
    }
    // The size test comes first so that an empty dalgalar is not indexed. With three waves, dalga
    // stops at 2.
    if (dalga + 1 < static_cast<int>(dalgalar.size()) && DalgaBitti(dalga))
        DalgayiUyandir(++dalga);
}

bool Karsilasma::Temizlendi() const
{
    for (std::size_t i = 0; i < dalgalar.size(); ++i) {
        if (!DalgaBitti(static_cast<int>(i)))
            return false;
    }
    return true;
}

bool Karsilasma::PusuTemizlendi() const
{
    // Without the flag an empty pusu would count as beaten; with it, the answer stays false.
    return pusuGosterildi && std::ranges::none_of(pusu, yasiyor);
}

bool Karsilasma::DalgaBitti(int indeks) const
{
    return std::ranges::none_of(dalgalar[indeks], yasiyor);
}

void Karsilasma::DalgayiUyandir(int indeks)
{
    for (const Ref<Object>& enemy : dalgalar[indeks]) {
        if (!enemy)
            continue;
        enemy->setActive(true);
        if (const Ref<EnemyAI> brain = enemy->get<EnemyAI>())
            brain->ZorlaAggro();
    }
}
