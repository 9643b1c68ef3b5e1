/*
 * Runs the endless mode's bosses against a player who stands still, and checks what their attacks
 * do, what they leave behind and when a boss is called. Some tests hang an attack on a bare object
 * with SonsuzBoss::SaldiriTak, which needs no clock or spawner; others add SonsuzBoss to the run
 * and move the run's clock to a minute when a boss is due. The map comes from the preferences, so
 * it has to be written before the attack or the schedule is made.
 */
#include "endless/enemies/boss_saldiri_taban.h"
#include "endless/enemies/boss_telegraflari.h"
#include "endless/enemies/sonsuz_boss.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/bare_run.h"
#include "support/harmless_walker.h"

namespace {

class Bosses : public BareRun {
protected:
    // Counts the scene's root objects by parts of their names, so an attack whose objects carry a
    // new name has to be added here, or the checks for zero would pass without seeing it.
    static int ownedObjects()
    {
        return int(std::ranges::count_if(rootObjects(), [](const Ref<Object>& root) {
            return text::containsAny(root->name, {"BossCarpma", "SokDalga", "Kirilma", "KumSerit",
                                                  "Gol", "Isin", "Telegraf", "Magma", "Kul",
                                                  "Hucum", "Kaya", "Erupsiyon"});
        }));
    }
};

TEST_F(Bosses, EveryAttackHurtsAPlayerWhoStandsStillAndGoesWithItsBoss)
{
    prefs::setInt("ZIVO_H_COL", 1);
    prefs::setInt("ZIVO_H_VOLKAN", 1);
    // Enough health to outlast twelve bosses, since a dead player would end the measuring.
    health->maxHealth = 10'000;
    for (int boss = 0; boss < 12; ++boss) {
        SCOPED_TRACE(boss);
        // Four bosses to a map: number 6 is map 1, boss 2.
        prefs::setInt("ZIVO_HARITA", boss / 4);
        health->currentHealth = health->maxHealth;
        const Ref<Object> giant = Object::create("Boss");
        giant->setPosition({0, 0, 10});
        SonsuzBoss::SaldiriTak(giant, boss % 4)->faz = 1;

        EXPECT_TRUE(runUntil([&] { return lost(health) > 0; }));
        // The boss must have something out when it is destroyed, or the check that nothing remains
        // would prove nothing.
        EXPECT_TRUE(runUntil([] { return ownedObjects() > 0; }));
        destroy(giant);
        // Read after the boss is gone: six more seconds may add no harm to this figure.
        const int hurt = lost(health);
        runSeconds(6);
        EXPECT_EQ(ownedObjects(), 0);
        EXPECT_EQ(lost(health), hurt);
    }
}

// Poison pools and shock waves are left to run their course, harmlessly; warnings go at once.
TEST_F(Bosses, PoolsAndShockWavesOutliveTheirBossWithoutHarm)
{
    prefs::setInt("ZIVO_H_COL", 1);
    health->maxHealth = 10'000;
    const struct {
        int map;
        int boss;
        const char* leftover;
        float life;  ///< Its longest life after it appears.
    } cases[] = {{1, 1, "ZehirGol", 5.4f}, {0, 3, "SokDalga", 2.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftover);
        prefs::setInt("ZIVO_HARITA", c.map);
        health->currentHealth = health->maxHealth;
        const Ref<Object> giant = Object::create("Boss");
        giant->setPosition({0, 0, 10});
        SonsuzBoss::SaldiriTak(giant, c.boss);
        Ref<Object> leftover;
        // Holds the object itself and not its name, so the later checks follow this one pool or
        // wave and are not misled by another.
        ASSERT_TRUE(runUntil([&] {
            leftover = findObject(c.leftover);
            return bool(leftover);
        }));
        runSeconds(0.95f);
        // Damage up to this point is the living boss's; from here on the leftover must add none.
        const int hurt = lost(health);
        destroy(giant);
        runSeconds(0.5f);
        EXPECT_TRUE(leftover);
        EXPECT_EQ(lost(health), hurt);
        // With the 0.95 and 0.5 seconds before, the wait exceeds the longest life: 6.85 seconds
        // against 5.4 for the pool.
        runSeconds(c.life);
        EXPECT_FALSE(leftover);
    }
}

TEST_F(Bosses, ABossKilledInMidAttackTakesItsWarningsWithIt)
{
    const Ref<Object> walker = Object::createTemplate("Walker");
    walker->add<HealthSystem>();
    // With no damage of its own, the walker's body cannot hurt the player while the boss made from
    // it comes near.
    walker->add<EnemyAI>([](EnemyAI& it) { it.attackDamage = it.touchDamage = 0; });
    const Ref<SonsuzSpawner> spawner = run->object()->add<SonsuzSpawner>();
    spawner->dusmanlar = {{.sablonObje = walker}};
    // Switched off, the spawner sends no horde of its own but still has the row from which a boss
    // can be made.
    spawner->setEnabled(false);
    run->object()->add<SonsuzBoss>();
    run->Sure = 8 * 60;
    Ref<Object> boss;
    ASSERT_TRUE(runUntil([&] {
        for (const Ref<Object>& root : rootObjects()) {
            if (root->name.starts_with("ELIT_"))
                boss = root;
        }
        return bool(boss);
    }));
    ASSERT_TRUE(runUntil([] { return ownedObjects() > 0; }));
    // The boss dies here by damage, as it would in play, and is not destroyed from outside as in
    // the tests above.
    boss->get<HealthSystem>()->TakeDamage(10'000'000);
    runFrames(2);
    EXPECT_EQ(ownedObjects(), 0);
}

// Each turn of a volcano boss is read whole, though the pickups and the lava of the same moments
// have their say on the same line; and each turn calls in its burst of the horde.
TEST_F(Bosses, APhaseIsAnnouncedOnceWithItsBurstAndHoldsTheMessageLine)
{
    Dil::SetKod(Dil::Turkce);
    prefs::setInt("ZIVO_H_COL", 1);
    prefs::setInt("ZIVO_H_VOLKAN", 1);
    prefs::setInt("ZIVO_HARITA", 2);
    health->maxHealth = health->currentHealth = 10'000;
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Label> line = ui::label(canvas, "Mesaj");
    canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = line; });
    // A paused spawner adds nobody by itself, so a rise in the live count is the boss's burst.
    const Ref<SonsuzSpawner> spawner = pausedSpawner(harmlessWalker("Walker", false));
    run->object()->add<SonsuzBoss>();
    run->Sure = 8 * 60;
    Ref<HealthSystem> boss;
    ASSERT_TRUE(runUntil([&] {
        boss = findObject("ELIT_KOR BEKÇİSİ") ? findObject("ELIT_KOR BEKÇİSİ")->get<HealthSystem>()
                                              : nullptr;
        return bool(boss);
    }));

    const struct {
        float share;
        const char* turn;
    } turns[] = {{0.6f, "KOR BEKÇİSİ ÖFKELENDİ"}, {0.3f, "KOR BEKÇİSİ SON NEFESİNDE"}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.turn);
        const int before = countOf(spawner->canlilar);
        // Health is set directly to the share that brings on the turn: first 60 percent, then 30.
        boss->currentHealth = roundToInt(turn.share * float(boss->maxHealth));
        runFrames(1);
        // A rival message sent right after the turn has to wait. The turn still stands after 1.9
        // seconds and gives way by 2.1.
        UIManager::Announce("+25 ZIRH");
        EXPECT_EQ(line->text, turn.turn);
        EXPECT_EQ(countOf(spawner->canlilar), before + 8);
        runSeconds(1.9f);
        EXPECT_EQ(line->text, turn.turn);
        runSeconds(0.2f);
        EXPECT_EQ(line->text, "+25 ZIRH");
        runSeconds(2);
        EXPECT_EQ(countOf(spawner->canlilar), before + 8) << "a turn is announced once";
    }
}

TEST_F(Bosses, AnEruptedSandStripStaysRaised)
{
    const Ref<KumSerit> strip = KumSerit::Olustur(Vec3(0), axis::forward, 26, 3, 1.25f);
    // Erupted by hand, so the height is read three frames after a known moment.
    strip->Patlat();
    runFrames(3);
    EXPECT_FLOAT_EQ(strip->object()->findChild("Dolgu")->localScale().y, 1.6f);
}

TEST_F(Bosses, OverdueBossesAreNotSummonedTogether)
{
    Dil::SetKod(Dil::Turkce);
    run->object()->add<SonsuzSpawner>();
    const Ref<SonsuzBoss> schedule = run->object()->add<SonsuzBoss>();
    // By minute 25 more than one boss is overdue, yet a single one may be active after a second.
    run->Sure = 25 * 60;
    runSeconds(1);
    EXPECT_EQ(schedule->AktifAd(), "CEHENNEM KAPICISI");
}

}  // namespace

// The cap on poison pools is the player's, not each spitter's: two bosses spitting at once leave
// no more pools alive than one could.
TEST_F(Bosses, TwoSpittersShareOneCapOnLivePools)
{
    prefs::setInt("ZIVO_H_COL", 1);
    prefs::setInt("ZIVO_HARITA", 1);
    health->maxHealth = 1'000'000;
    health->currentHealth = health->maxHealth;
    for (const float x : {-4.0f, 4.0f}) {
        const Ref<Object> giant = Object::create("Boss");
        giant->setPosition({x, 0, 10});
        // Both spitters start in phase 2, so neither has to be wounded first.
        SonsuzBoss::SaldiriTak(giant, 1)->faz = 2;
    }
    int most = 0;
    // Samples 25 seconds in steps of 0.1 and keeps the peak. Expecting exactly 9 shows both that
    // the cap holds and that it is reached.
    for (int step = 0; step < 250; ++step) {
        runSeconds(0.1f);
        most = std::max(most, int(std::ranges::count_if(rootObjects(), [](const Ref<Object>& root) {
                            return root->name == "ZehirGol";
                        })));
    }
    EXPECT_EQ(most, 9);
}

// A spitter that comes while another's pools are down counts them against the same cap.
TEST_F(Bosses, ASpitterThatComesLaterCountsThePoolsAlreadyDown)
{
    prefs::setInt("ZIVO_H_COL", 1);
    prefs::setInt("ZIVO_HARITA", 1);
    health->maxHealth = 1'000'000;
    health->currentHealth = health->maxHealth;
    const auto spitter = [](float x) {
        const Ref<Object> giant = Object::create("Boss");
        giant->setPosition({x, 0, 10});
        SonsuzBoss::SaldiriTak(giant, 1)->faz = 2;
    };
    const auto pools = [] {
        return int(std::ranges::count_if(
            rootObjects(), [](const Ref<Object>& root) { return root->name == "ZehirGol"; }));
    };
    spitter(-4);
    // The second spitter must find at least six pools down, so that a count of its own, starting
    // from zero, would carry the total past 9.
    ASSERT_TRUE(runUntil([&] { return pools() >= 6; }, 15)) << "the first spits its pools";
    spitter(4);
    int most = 0;
    for (int step = 0; step < 150; ++step) {
        runSeconds(0.1f);
        most = std::max(most, pools());
    }
    EXPECT_EQ(most, 9);
}
