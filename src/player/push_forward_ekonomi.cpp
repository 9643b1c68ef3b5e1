/*
 * Pays the player for kills at close range by subscribing once to each enemy's death. Repeated
 * scans pick up enemies that appear later, and `aboneler` keeps them from being subscribed twice.
 * Executions are paid separately, through the static call.
 */
#include "player/push_forward_ekonomi.h"

#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "player/health_system.h"
#include "player/player_rules.h"
#include "player/weapon_system.h"

namespace {

constexpr float scanInterval = 1.5f;

}  // namespace

void PushForwardEkonomi::onCreate()
{
    Instance = this;
}

void PushForwardEkonomi::onStart()
{
    const Ref<Object> oyuncu = findByTag(player_rules::tag);
    // Without a player nobody can be paid, so neither the scan nor its timer starts.
    if (!oyuncu) {
        setEnabled(false);
        return;
    }
    oyuncuCan = oyuncu->get<HealthSystem>();
    silahlar = oyuncu->getInChildren<WeaponSystem>(Search::IncludeInactive);
    Tara();
    every(scanInterval, scanInterval, [this] { Tara(); });
}

void PushForwardEkonomi::Tara()
{
    // Outside endless mode the whole scene is searched, including enemies that are still inactive.
    if (SonsuzMod::Aktif())
        Watch(EnemyAI::Aktifler);
    else
        Watch(findAll<EnemyAI>(Search::IncludeInactive));
}

void PushForwardEkonomi::Watch(const std::vector<Ref<EnemyAI>>& enemies)
{
    for (const Ref<EnemyAI>& enemy : enemies) {
        const Ref<HealthSystem> health = enemy ? enemy->get<HealthSystem>() : nullptr;
        // `insert` reports true only for a new entry. A second subscription would pay the same
        // kill twice.
        if (health && !health->isPlayer && aboneler.insert(health).second)
            health->OnDeath.subscribe(this, [this, health] { RewardKill(*health); });
    }
}

void PushForwardEkonomi::RewardKill(const HealthSystem& olen) const
{
    if (!oyuncuCan || oyuncuCan->IsDead())
        return;
    if (distance(oyuncuCan->position(), olen.position()) > yakinMesafe)
        return;
    if (yakinCan > 0)
        oyuncuCan->AddHealth(yakinCan);
    // The ammunition fits the weapon in hand at the moment of the kill.
    if (yakinCephane > 0 && silahlar && silahlar->CurrentWeapon())
        silahlar->AddAmmo(silahlar->CurrentWeapon()->ammoType, yakinCephane);
}

void PushForwardEkonomi::FinisherOdulVer(bool boss)
{
    if (Instance && Instance->oyuncuCan)
        Instance->oyuncuCan->AddHealth(boss ? Instance->finisherCanBoss : Instance->finisherCan);
}
