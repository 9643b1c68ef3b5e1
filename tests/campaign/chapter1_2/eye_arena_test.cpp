/*
 * Plays the eye boss's arena in the real scene, mostly through text commands that walk, wait, tap
 * and query as a player would. Each test calls enter() first, which loads the scene anew and finds
 * its boss, and then hurts the eye or starts its attacks directly in code. As run() plays the game
 * on until its commands are done, the checks after it see the state at that moment.
 */
#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/boss_fight.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"
#include "shell/game_manager.h"
#include "support/driven_game.h"

namespace {

class EyeArena : public DrivenGame {
protected:
    /// Walks in until the fight begins, and waits out the introduction.
    void enter()
    {
        // The player is made invulnerable so that the eye cannot end the fight early; a test that
        // needs him dead must switch this off. Loading again also makes it possible to call this
        // repeatedly in a loop.
        run("load GozArenasi\ninvulnerable on\nkey w down\nwait 2.1\nkey w up\nwait 3.5");
        boss = findFirst<BossAI>();
        ASSERT_TRUE(boss);
    }

    Ref<BossAI> boss;
};

}  // namespace

TEST_F(EyeArena, ShutsThePlayerInWithTheEye)
{
    enter();
    EXPECT_TRUE(findFirst<BossFight>()->Basladi());
    EXPECT_TRUE(findObject("BossArena/ArenaKapi_Giris"));
    EXPECT_TRUE(findObject("BossArena/ArenaKapi_Kuzey"));
    EXPECT_THAT(run("texts"), testing::HasSubstr("INFERNAL EYE"));
}

TEST_F(EyeArena, AStaggeredEyeIsExecutedAndTheLevelEnds)
{
    enter();
    const Ref<HealthSystem> eye = boss->get<HealthSystem>();
    // Health is lowered directly, then a normal hit follows, since TakeDamage is what lets the eye
    // react to its low health.
    eye->currentHealth = 300;
    eye->TakeDamage(10);
    run("wait 0.1");
    ASSERT_TRUE(boss->get<EnemyAI>()->IsStaggered());
    const Vec3 at = boss->position();
    // He is put 4.5 from the eye on its -z side and faces +z, towards it, so that the finisher
    // finds its target.
    run(fmt::format("teleport {} 0 {}\nlook 0 -10\nwait 0.3\ntap FinisherButton\nwait 2", at.x,
                    at.z - 4.5f));
    EXPECT_TRUE(eye->IsDead());
    EXPECT_FALSE(boss->isEnabled());
    run("wait 4");
    EXPECT_TRUE(GameManager::Instance->Bitti());
    EXPECT_FALSE(findObject("BossArena/ArenaKapi_Kuzey"));
}

TEST_F(EyeArena, AWholeFightUnderSteadyFireGoesThroughBothPhasesToTheLevelsEnd)
{
    enter();
    const Ref<HealthSystem> eye = boss->get<HealthSystem>();
    bool secondPhase = false;
    // At 25 a second the cap allows 3000 damage in all, so a fight that stalls ends in a failed
    // check and not in an endless loop.
    for (int second = 0; second < 120 && eye && !eye->IsDead(); ++second) {
        eye->TakeDamage(25);
        run("wait 1");
        // Kept once seen, because the phase is sampled once a second and the eye may be dead by
        // the last look.
        secondPhase = secondPhase || boss->Faz2();
    }
    EXPECT_TRUE(secondPhase);
    EXPECT_TRUE(eye->IsDead());
    run("wait 4");
    EXPECT_TRUE(GameManager::Instance->Bitti());
}

TEST_F(EyeArena, TheCommonBrainDoesNotWalkTheEyeThroughAttacksThatHoldItStill)
{
    enter();
    for (Sequence (BossAI::*attack)() :
         {&BossAI::FocusLazer, &BossAI::RadyalIsin, &BossAI::DonenSupurge}) {
        // Lets an attack of the eye's own finish, for up to about 10 s, so that two never run at
        // once.
        for (int i = 0; i < 100 && boss->OzelSaldirida(); ++i)
            run("wait 0.1");
        ASSERT_FALSE(boss->OzelSaldirida());
        // Far enough that the common brain would chase him.
        const Vec3 from = boss->position();
        run(fmt::format("teleport {} 0 {}", from.x, from.z - 17));
        // The member pointer is called on the boss to make the sequence, and start() then runs it.
        boss->start((*boss.get().*attack)());
        run("wait 0.1");
        // The reference is taken after the attack has begun, so any step made before it does not
        // count.
        const Vec3 at = boss->position();
        for (run("wait 0.5"); boss->OzelSaldirida(); run("wait 0.5"))
            EXPECT_LT(flatDistance(boss->position(), at), 0.05f);
    }
}

TEST_F(EyeArena, APlayerWhoDiesJustAfterTheEyeCanBeRevivedToTheEndOrStartAgain)
{
    for (const bool revived : {true, false}) {
        enter();
        // Far more than its health, so it dies at once and the wait for the victory starts here.
        boss->get<HealthSystem>()->TakeDamage(99'999);
        // Its victory comes due while he lies dead.
        run("wait 0.5\ninvulnerable off\nhurt 9999\nwait 4");
        EXPECT_THAT(run("texts"), testing::HasSubstr("YOU DIED"));
        EXPECT_THAT(run("state"), testing::HasSubstr(R"("pauses":["olum"])"));
        if (revived) {
            run("tap WATCH AD - GET BACK UP\nwait 10");
            EXPECT_TRUE(GameManager::Instance->Bitti());
            EXPECT_THAT(run("texts"), testing::HasSubstr("LEVEL COMPLETE"));
            // The death's pause must be gone and the summary's be the only one left.
            run("expect pauses == [\"bolumsonu\"]\nexpect unlocked == 2");
        } else {
            run("wait 3\ntap RESTART\nwait 2\nexpect scene == GozArenasi\nexpect pauses == []");
            run("expect timeScale == 1\nexpect health == 100");
            EXPECT_FALSE(findFirst<BossFight>()->Basladi());
            EXPECT_FALSE(findFirst<BossAI>()->get<HealthSystem>()->IsDead());
        }
    }
}

/// The eye's victory falls due in real time: a pause menu, or its settings, still open then must
/// give way to the summary, which alone takes touches, and the back key must not bring it back.
TEST_F(EyeArena, APauseHeldWhenTheVictoryFallsDueGivesWayToTheSummary)
{
    for (const bool inSettings : {false, true}) {
        SCOPED_TRACE(inSettings ? "in the settings" : "in the pause menu");
        enter();
        boss->get<HealthSystem>()->TakeDamage(99'999);
        // The menu is opened half a second after the kill, well before the victory is due.
        run("wait 0.5\ntap DuraklatButonu\nwait 0.3\nexpect text PAUSED");
        if (inSettings)
            run("tap SETTINGS\nwait 0.3\nexpect no-text RESTART");
        run("wait 6\nexpect text LEVEL COMPLETE\nexpect pauses == [\"bolumsonu\"]");
        run("key escape down\nkey escape up\nwait 0.3");
        for (const char* gone : {"PAUSED", "RESTART", "MAIN MENU", "SETTINGS", "Music"})
            run(fmt::format("expect no-text {}", gone));
        // The button is hidden by now, and a search that skips inactive objects would return
        // nothing to ask.
        EXPECT_FALSE(findObject("DuraklatButonu", Search::IncludeInactive)->isActive());
        run("tap CONTINUE\nwait 1\nexpect scene == MainMenu");
    }
}

/// Its leap comes down where its ring lies, on a player who stood still: he must not be left
/// inside its body, where his shots would start within its collider and miss it. Where a wall or
/// a column stops the throw, the eye settles beside him instead.
TEST_F(EyeArena, ALeapThatLandsOnThePlayerLeavesHimOutsideItsBodyAndAbleToHitIt)
{
    enter();
    const Vec3 column = findObject("BossArena/ArenaKolon2")->position();
    // The arena's centre is the origin, so this points from it through the column.
    const Vec3 outward = normalized(flat(column));
    struct Spot {
        const char* name;
        Vec3 at;
        float yaw;
    };
    // In the last two he faces the centre with the obstacle behind him: at x 18.4 a yaw of -90
    // looks along -x, and the column's yaw is worked out from the reversed outward direction.
    const Spot spots[] = {
        {"in the open", {3, 0, -2}, 0},
        {"back to the wall", {18.4f, 0, 0}, -90},
        {"back to a column", column - outward * 1.7f,
         std::atan2(-outward.x, -outward.z) * radToDeg},
    };
    const Ref<Object> player = findByTag("Player");
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        for (int i = 0; i < 100 && boss->OzelSaldirida(); ++i)
            run("wait 0.1");
        run(fmt::format("teleport {} 0 {}\nlook {} 0\nwait 0.2", spot.at.x, spot.at.z, spot.yaw));
        boss->start(boss->SuperLeap());
        run("wait 0.1");
        // Short waits, so the landing place is read soon after the attack is over.
        while (boss->OzelSaldirida())
            run("wait 0.05");
        EXPECT_LT(flatDistance(boss->position(), spot.at), 0.6f) << "It lands where he stood.";
        // Time for the throw to finish before the distance is measured.
        run("wait 0.6");
        const Vec3 eye = findObject("Main Camera")->position();
        const Vec3 body = boss->get<SphereCollider>()->bounds().center;
        // The ray runs from the camera to the body's centre, as a shot would. Begun inside the
        // sphere it would miss it, so a hit on the boss also shows that the camera is outside.
        const auto hit = physics::raycast(eye, normalized(body - eye), 30,
                                          layers::allBut(layers::player), Triggers::Ignore);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->object()->isWithin(boss->object())) << hit->object()->name;
        EXPECT_GE(flatDistance(player->position(), boss->position()), 1.65f);
    }
}
