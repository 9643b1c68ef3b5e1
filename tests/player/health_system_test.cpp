/*
 * Damages, kills, revives and recycles characters and checks what is left of their health and what
 * their deaths bring. The player's own health comes from the shared fixture, while enemies are
 * added as dummies with a chosen amount. Gold, run multipliers and the unlimited ammunition flag
 * are reached through static members, so they belong to no single character.
 */
#include "endless/core/sonsuz_stat.h"
#include "player/boss_roles.h"
#include "player/pickup_system.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "support/bare_player.h"

namespace {

using Health = BarePlayer;

// Stands in for a boss that plays its own death, and counts how often it is asked to.
struct StagedBoss : Component, IDeathSequence {
    int deaths = 0;

    void OlumSekansi() override { ++deaths; }
};

TEST_F(Health, ArmourTakesAThirdWhileItLasts)
{
    health->AddArmor(6);
    // Armour stops 4 of the first 10 points and health loses 6. The 2 points left can stop only 2
    // of the next 10, so health loses 8 more, 14 in total.
    health->TakeDamage(10);
    EXPECT_EQ(health->currentArmor, 2);
    EXPECT_EQ(lost(health), 6);
    health->TakeDamage(10);
    EXPECT_EQ(health->currentArmor, 0);
    EXPECT_EQ(lost(health), 14);
}

TEST_F(Health, ACurseRaisesTheDamageTaken)
{
    // The multipliers belong to no object, so they are reset before 1.2 is applied; 10 points then
    // cost 12.
    SonsuzStat::Sifirla();
    SonsuzStat::Carp(SonsuzStat::Kanal::AlinanHasar, 1.2f);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 12);
}

TEST_F(Health, InvulnerabilityIsNeverShortenedButAScriptedKillIgnoresIt)
{
    health->GeciciDokunulmazlik(1);
    // The shorter grant must not replace the longer one: at 0.5 s the player is still protected.
    health->GeciciDokunulmazlik(0.1f);
    runSeconds(0.5f);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 0);

    health->SenaryoOlumu();
    // Healing must not bring back the dead; only Dirilt does, and even when asked for 0 it leaves
    // 1 point of health.
    health->AddHealth(50);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->currentHealth, 0);

    health->Dirilt(0);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(health->currentHealth, 1);
}

TEST_F(Health, AnEnemyDiesOnceEvenWhenAListenerHitsItAgain)
{
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 130);
    int deaths = 0;
    bool echoed = false;
    enemy->OnDeath.subscribe(enemy, [&] { ++deaths; });
    enemy->OnDamaged.subscribe(enemy, [&] {
        // The listener hits from inside the first hit, before that one has finished. The exchange
        // lets it do so once only, otherwise each hit would call for another without end.
        if (!std::exchange(echoed, true))
            enemy->TakeDamage(500);
    });
    enemy->TakeDamage(500);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Altin::Miktar(), 10);

    // The body stays for a while after death: it is still there after 3 s and gone by 11.1 s.
    runSeconds(3);
    EXPECT_TRUE(enemy);
    runSeconds(8.1f);
    EXPECT_FALSE(enemy);
}

TEST_F(Health, ABossIsPaidForAndThenStagesItsOwnDeath)
{
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 1300);
    const Ref<StagedBoss> boss = enemy->object()->add<StagedBoss>();
    // A boss with its own sequence must not also raise the ordinary death event.
    enemy->OnDeath.subscribe(enemy, [] { ADD_FAILURE(); });
    enemy->TakeDamage(2000);
    // Longer than the 11.1 s after which an ordinary enemy is gone, so the boss is evidently left
    // to its sequence.
    runSeconds(12);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(boss->deaths, 1);
    EXPECT_EQ(Altin::Miktar(), 100);
}

TEST_F(Health, AmmunitionIsNotDroppedWhileItIsUnlimited)
{
    const Ref<Object> drop = Object::createTemplate("Drop");
    drop->add<PickupSystem>()->type = PickupSystem::PickupType::Ammo;
    // The unlimited case has to come first, since the pickup dropped in the other would still lie
    // there and be counted. This order also leaves the flag off.
    for (const bool unlimited : {true, false}) {
        WeaponSystem::sinirsizCephane = unlimited;
        const Ref<HealthSystem> enemy = addDummy({0, 0, 9});
        enemy->dropOnDeath = drop;
        enemy->SenaryoOlumu();
        EXPECT_EQ(findAll<PickupSystem>().size(), unlimited ? 0 : 1);
    }
}

TEST_F(Health, ThePoolRestoresAnEnemyAsItWasCreated)
{
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 40);
    // These changes are made after creation and must not survive the pool. Before it, 9 * 0.5
    // counts as 4 points; after it, the full 9 come off the original 40, leaving 31.
    enemy->maxHealth = 400;
    enemy->alinanHasarCarpani = 0.5f;
    enemy->TakeDamage(9);
    EXPECT_EQ(enemy->sonAlinanHasar, 4);

    enemy->SenaryoOlumu();
    enemy->HavuzSifirla();
    enemy->TakeDamage(9);
    EXPECT_EQ(enemy->maxHealth, 40);
    EXPECT_EQ(enemy->currentHealth, 31);
}

}  // namespace
