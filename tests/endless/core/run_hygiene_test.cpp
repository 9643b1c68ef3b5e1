/*
 * Checks that the power gained in one endless run is gone from whatever is played next, be it a
 * second run or a campaign level. A scripted run collects kills, items, a ring and a gun level,
 * then the scene is left by death and replay or by a direct load. The same set of static counters
 * is read afterwards and must be back at its neutral values.
 */
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/enemies/sonsuz_dusman_havuzu.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "support/driven_game.h"

namespace {

/// A run that ends with power in every channel: items that act on hits, a ring, a gun level, an
/// auto-weapon, kills and a pool of dead enemies.
class RunHygiene : public DrivenGame {
protected:
    void playAPoweredRun()
    {
        // Invulnerability keeps the player alive through the 45 seconds of play that bring the
        // kills; the items are given afterwards.
        run("load SonsuzMod\n"
            "invulnerable on\n"
            "autoplay 45\n"
            "give celik_cekirdek 3\n"
            "give kiyamet_tokmagi 1\n"
            "give buz_kiymigi 1\n"
            "give kiyamet 2\n"
            "give cark 2\n");
        const Ref<WeaponSystem> guns = findByTag("Player")->get<WeaponSystem>();
        SonsuzSilahSeviye::SeviyeVer(guns->weapons[0], SonsuzSilahSeviye::Stat::Hasar);
        // Without these checks a run that gained nothing would pass the later comparisons with
        // zero.
        ASSERT_GT(SonsuzMod::Instance->KillSayisi, 0);
        ASSERT_GT(SonsuzEnvanter::Seviye("celik_cekirdek"), 0);
        ASSERT_GT(SonsuzSilahSeviye::Seviye(gunName()), 0);
        ASSERT_GT(SonsuzStat::Hasar(), 1);
    }

    static std::string gunName()
    {
        // Looked up afresh at each call, because a scene load replaces the player. Gun levels are
        // keyed by this name.
        return findByTag("Player")->get<WeaponSystem>()->weapons[0].weaponName;
    }

    static void expectNothingOfTheRunLeft()
    {
        EXPECT_EQ(SonsuzEnvanter::Seviye("celik_cekirdek"), 0);
        EXPECT_EQ(SonsuzEnvanter::Seviye("kiyamet_tokmagi"), 0);
        EXPECT_EQ(SonsuzYuzuk::DoluSlot(), 0);
        EXPECT_EQ(SonsuzSilahSeviye::Seviye(gunName()), 0);
        EXPECT_EQ(SonsuzOtoSilah::AlinanSayisi(), 0);
        EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1);
    }
};

TEST_F(RunHygiene, ASecondRunStartsWithNothingOfTheFirst)
{
    playAPoweredRun();
    // Invulnerability has to go first, or the damage would not end the run and bring up the
    // summary.
    run("invulnerable off\nhurt 9999\nwait 8\nexpect text SUMMARY\ntap YenidenOyna\nwait 0.5");

    ASSERT_TRUE(SonsuzMod::Instance);
    EXPECT_EQ(SonsuzMod::Instance->KillSayisi, 0);
    EXPECT_LT(SonsuzMod::Instance->Sure, 1);
    expectNothingOfTheRunLeft();
    const Ref<SonsuzSpawner> spawner = findFirst<SonsuzSpawner>();
    ASSERT_TRUE(spawner);
    // The new run has had half a second: its pool holds only what it made itself.
    EXPECT_LE(spawner->CanliSayisi(), 1);
    // A pool that has made more enemies than are alive would be carrying some over from the first
    // run.
    EXPECT_TRUE(!spawner->Havuz() || spawner->Havuz()->Olusturulan <= spawner->CanliSayisi());
    EXPECT_TRUE(SonsuzElmas::Aktifler().empty());
}

TEST_F(RunHygiene, TheCampaignAfterARunDealsPlainDamage)
{
    playAPoweredRun();
    // The run is left while still in progress, with no death or summary to do the clearing.
    run("load Level1_Vitrin\nwait 0.5");

    EXPECT_FALSE(SonsuzMod::Instance);
    expectNothingOfTheRunLeft();
    Ref<HealthSystem> target;
    for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>()) {
        const Ref<HealthSystem> life = enemy->get<HealthSystem>();
        // More than 30 health is needed so that three hits of 10 land in full.
        if (life && !life->invulnerable && !life->GeciciDokunulmazMi() && life->currentHealth > 30)
            target = life;
    }
    ASSERT_TRUE(target);
    const int before = target->currentHealth;
    for (int hit = 0; hit < 3; ++hit)
        SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, gunName(), target, 10);
    EXPECT_EQ(before - target->currentHealth, 30);
}

}  // namespace
