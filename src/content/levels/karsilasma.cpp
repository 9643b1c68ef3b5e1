#include "content/levels/karsilasma.h"

#include "enemies/enemy_ai.h"
#include "player/health_system.h"

namespace {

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
    oyuncu = findByTag("Player");
    for (std::size_t i = 1; i < dalgalar.size(); ++i) {
        for (const Ref<Object>& enemy : dalgalar[i]) {
            if (enemy)
                enemy->setActive(false);
        }
    }
}

void Karsilasma::onUpdate()
{
    if (dalgalar.empty())
        return;
    if (!uyandi) {
        if (OyuncuYakin() || BiriHasarAldi()) {
            uyandi = true;
            DalgayiUyandir(0);
        }
        return;
    }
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

bool Karsilasma::OyuncuYakin() const
{
    return oyuncu && distance(oyuncu->position(), position()) < uyanmaYaricapi;
}

bool Karsilasma::DalgaBitti(int indeks) const
{
    return std::ranges::none_of(dalgalar[indeks], yasiyor);
}

/// An enemy that was shot from afar, or saw the player, wakes its whole wave.
bool Karsilasma::BiriHasarAldi() const
{
    for (const Ref<Object>& enemy : dalgalar[0]) {
        if (!enemy)
            return true;
        const Ref<HealthSystem> health = enemy->get<HealthSystem>();
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        if ((health && health->currentHealth < health->maxHealth) || (brain && brain->IsAggro()))
            return true;
    }
    return false;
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
