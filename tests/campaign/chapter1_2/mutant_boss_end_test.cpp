/*
 * Plays the later stages of the mutant fight: the twin splitting off at half health, the kneel,
 * the finisher button, and what the boss's death does to the key, the level and the arena gate.
 * MutantEnd starts with the boss awake, and its helpers follow the order of play: finish() needs
 * the button that kneel() brings up, and revive() needs the death screen that the player's death
 * brings up. Tests on plain MutantBoss start attacks and phase changes by hand instead. Most
 * outcomes arrive some frames or seconds later, so the waits are part of what is checked.
 */
#include "campaign/chapter1_2/arena_kapisi.h"
#include "campaign/chapter1_2/mutant_boss.h"
#include "campaign/story/key_inventory.h"
#include "hud/olum_ekrani.h"
#include "platform/ui/builder.h"
#include "shell/game_manager.h"
#include "support/touches.h"

namespace {

class MutantEnd : public MutantBoss {
protected:
    // The player gets 10,000 health so that the boss's attacks cannot end a test early, while a
    // hit of 99'999 still kills. The canvas must take touches, as finish() taps a real button. The
    // frames at the end let the boss wake with the player already within 13 m.
    void SetUp() override
    {
        MutantBoss::SetUp();
        health->maxHealth = health->currentHealth = 10'000;
        ui::overlay("Canvas", 0).touchable();
        manager = Object::create("GameManager")->add<GameManager>();
        boss->uyanmaMesafesi = 13;
        runFrames();
        ASSERT_TRUE(boss->Uyandi());
    }

    void kneel()
    {
        // Leaves 250 health, under the 15 per cent at which it kneels. The boss must be awake, or
        // the hit would not count.
        bossHp()->TakeDamage(bossHealth - 250);
        runFrames();
        ASSERT_TRUE(boss->Yenik());
    }

    bool hasAmberSigil() const
    {
        // Null when the player carries no inventory, which counts as not having the key.
        const Ref<KeyInventory> keys = player->get<KeyInventory>();
        return keys && keys->HasKey(DoorAndKeySystem::KeyType::AmberSigil);
    }

    /// Presses the button and lets the finisher run to its end.
    void finish()
    {
        const Ref<Object> button = boss->FinisherButonu();
        ASSERT_TRUE(button);
        tap(button);
        // The boss counts as dead from the tap on, well before the finisher has played out.
        ASSERT_TRUE(boss->Oldu());
        // A missing flash alone would also be true before the flash appears, so the key is waited
        // for as well.
        ASSERT_TRUE(runUntil([&] { return !findObject("FinisherFlas") && hasAmberSigil(); }, 5));
    }

    /// As the death screen's offer does.
    void revive()
    {
        const Ref<OlumEkrani> screen = findFirst<OlumEkrani>();
        ASSERT_TRUE(screen);
        screen->Dirilt();
        runFrames();
    }

    Ref<GameManager> manager;
};

}  // namespace

TEST_F(MutantEnd, TheTwinComesOutOfItsFlankAtHalfHealthWithItsOwnBar)
{
    const Ref<Object> body = boss->object()->findChild("zombie_ikiz");
    const Vec3 flank = body->localPosition();
    // Exactly half the health is enough to start the split.
    bossHp()->TakeDamage(bossHealth / 2);
    runSeconds(0.6f);
    EXPECT_FALSE(findObject("Mutant_Ikiz"));
    // The body slides 2.2 m in 0.7 s, so after 0.6 s it should be about 1.89 m out. At 0.8 s,
    // below, the slide is over and the twin stands as an object of its own.
    EXPECT_NEAR(body->localPosition().x - flank.x, 2.2f * 0.6f / 0.7f, 0.1f);
    runSeconds(0.2f);
    const Ref<Object> twin = findObject("Mutant_Ikiz");
    ASSERT_TRUE(twin);
    // The reference turns false once its object is destroyed: the carried body is gone, and the
    // twin is a separate object.
    EXPECT_FALSE(body);
    EXPECT_THAT(twin->localScale(), isNear(Vec3(1.65f)));
    EXPECT_EQ(twin->get<HealthSystem>()->currentHealth, 220);
    EXPECT_EQ(twin->get<EnemyAI>()->attackDamage, 24);
    EXPECT_EQ(twin->get<EnemyAI>()->attackCooldown, 1);
    ASSERT_TRUE(findObject("IkizBossBar"));

    // More than the twin's 220, so a single hit kills it and takes its bar away.
    twin->get<HealthSystem>()->TakeDamage(500);
    runFrames();
    EXPECT_FALSE(findObject("IkizBossBar"));
    EXPECT_FALSE(ZombiBossAI::oluPozlar.empty());
}

TEST_F(MutantBoss, TheKneelAndTheDeathTakeAwayWhatTheAttackTheyCutHadOut)
{
    struct Case {
        Sequence (ZombiBossAI::*attack)();
        const char* piece;
        float after;  ///< Seconds into the attack at which it is out.
        bool dies;    ///< Cut by death rather than the kneel.
    };
    player->setPosition(bossAt + axis::back * 8.0f);
    for (const auto& [attack, piece, after, dies] :
         {Case{&ZombiBossAI::GroundSlam, "SlamIsaret", 0.1f, false},
          Case{&ZombiBossAI::GroundSlam, "SlamIsaret", 0.1f, true},
          Case{&ZombiBossAI::Kusmuk, "KusmukTopu", 0.55f, false},
          Case{&ZombiBossAI::CesetFirlat, "FirlatilanCeset", 0.3f, true},
          Case{&ZombiBossAI::Ciglik, "CiglikHalka", 0.45f, false}}) {
        // A boss that has knelt or died cannot serve the next case, so each gets a new one. The
        // old one goes at once, leaving none of its pieces to be counted with the new boss's.
        destroyNow(boss->object());
        boss = addBoss(bossAt);
        runFrames();
        // Starts the chosen attack directly, past the boss's own choice, so that distance and
        // cooldowns play no part.
        boss->start((*boss.*attack)());
        runSeconds(after);
        // Without this the zero below would also pass for an attack that never put its piece out.
        ASSERT_GT(countNamed(piece), 0) << piece;
        if (dies) {
            // Cleared by hand so that the killing hit counts even if this boss has not been woken.
            bossHp()->invulnerable = false;
            bossHp()->TakeDamage(bossHealth);
        } else
            boss->YenikDur();
        runFrames();
        EXPECT_EQ(countNamed(piece), 0) << piece << (dies ? " at death" : " at the kneel");
        // The boss's own tally of pieces must be back at zero too, not just the scene.
        EXPECT_EQ(boss->IzlenenParca(), 0);
    }
}

TEST_F(MutantEnd, TheKneelStopsASlowAndNoHitEndsItBeforeTheFinisher)
{
    withController();
    const float speed = body->moveSpeed;
    boss->start(boss->Ciglik());
    runSeconds(0.5f);
    // Shows that the slow was really in force, so the equality after the kneel means it was
    // lifted.
    ASSERT_LT(body->moveSpeed, speed);
    kneel();
    EXPECT_FLOAT_EQ(body->moveSpeed, speed);

    // Far more than the 250 left, yet a kneeling boss does not die of it: only the button ends the
    // fight.
    bossHp()->TakeDamage(99'999);
    runSeconds(5);
    EXPECT_FALSE(bossHp()->IsDead());
    EXPECT_FALSE(boss->Oldu());
    EXPECT_TRUE(boss->FinisherButonu());
    EXPECT_FALSE(hasAmberSigil());
}

TEST_F(MutantEnd, TheFinisherEndsTheFightWithTheBossHiddenNotKilled)
{
    kneel();
    finish();
    // The finisher leaves health where the kneel had it, above zero, so the fight's end has to be
    // read from Oldu() and not from IsDead().
    EXPECT_GT(bossHp()->currentHealth, 0);
    EXPECT_LE(bossHp()->currentHealth, bossHealth * 15 / 100);
    EXPECT_FALSE(bossHp()->IsDead());
    EXPECT_TRUE(boss->object());
    for (const Ref<Renderer>& shown : boss->getAllInChildren<Renderer>())
        EXPECT_FALSE(shown->isEnabled());
    EXPECT_FALSE(findObject("MutantBossBar"));
    EXPECT_FLOAT_EQ(clocks::scale(), 1);
    // The level ends with a delay: not yet when the key is in hand, but within 3.1 s after it.
    EXPECT_FALSE(manager->Bitti());
    runSeconds(3.1f);
    EXPECT_TRUE(manager->Bitti());
}

TEST_F(MutantEnd, AKillingBlowFromAboveTheKneelSkipsItAndStillEndsTheFight)
{
    // From full health to zero in one hit, so the kneel is never entered. Oldu() and the key must
    // still follow without the button.
    bossHp()->TakeDamage(bossHealth);
    runFrames();
    EXPECT_TRUE(boss->Oldu());
    EXPECT_FALSE(boss->Yenik());
    EXPECT_TRUE(hasAmberSigil());
    runSeconds(3.1f);
    EXPECT_TRUE(manager->Bitti());
}

TEST_F(MutantEnd, APlayerWhoDiesWhileItKneelsCanFinishItOnceRevived)
{
    kneel();
    health->TakeDamage(99'999);
    runSeconds(1);
    // Bitti() is true after a defeat as well as after a victory.
    ASSERT_TRUE(manager->Bitti());
    revive();
    finish();
    runSeconds(3.1f);
    EXPECT_TRUE(manager->Bitti());
}

TEST_F(MutantEnd, APlayerWhoDiesJustAfterTheFinisherStillCompletesTheLevelOnRevival)
{
    kneel();
    finish();
    health->TakeDamage(99'999);
    // Longer than the 3.1 s within which the level ends, so that moment passes while the player is
    // dead and the win must outlast the revival.
    runSeconds(4);
    revive();
    EXPECT_TRUE(manager->Bitti());
}

TEST_F(MutantEnd, TheButtonOnlyWorksOnce)
{
    kneel();
    boss->OnBossFinisher();
    runFrames();
    EXPECT_FALSE(boss->FinisherButonu());
    // The button is gone by now, so the second press is made by calling its handler. It must not
    // start another finisher, whose orbs would show at the end.
    boss->OnBossFinisher();
    runSeconds(3);
    EXPECT_EQ(countNamed("FinisherOrb"), 0);
}

TEST_F(MutantBoss, ShutsTheArenaGateAsItWakesAndOpensItForGoodAtItsDeath)
{
    const Ref<Object> frame = Object::create("ArenaKapiCercevesi");
    const Ref<ArenaKapisi> gate = Object::create("ArenaKapisi", frame)->add<ArenaKapisi>();
    // With the entrance lock off, the gate's target is the open height until the fight itself
    // shuts it.
    gate->girisKilitli = false;
    boss->arenaKapisi = gate;
    runFrames();
    EXPECT_FLOAT_EQ(gate->HedefY(), gate->acikY);

    boss->uyanmaMesafesi = 13;
    runFrames();
    ASSERT_TRUE(boss->Uyandi());
    EXPECT_TRUE(gate->DovusModu());
    EXPECT_FLOAT_EQ(gate->HedefY(), gate->kapaliY);

    // Killed outright, without kneel or finisher, and the gate must still leave its fight mode and
    // open.
    bossHp()->TakeDamage(bossHealth);
    runFrames();
    EXPECT_FALSE(gate->DovusModu());
    EXPECT_FALSE(gate->girisKilitli);
    EXPECT_FLOAT_EQ(gate->HedefY(), gate->acikY);
}

TEST_F(MutantBoss, TheTwinRidesWithItsLimbsHiddenUntilTheSplitGivesThemBack)
{
    const Ref<Object> twin = boss->object()->findChild("zombie_ikiz");
    runFrames();
    // The limbs are shrunk to almost nothing rather than switched off, so giving them back is a
    // matter of scale alone.
    for (const char* limb : {"Shoulder_L", "Shoulder_R", "UpperLeg_L", "UpperLeg_R"})
        EXPECT_THAT(twin->findChild(limb)->localScale(), isNear(Vec3(0.0001f))) << limb;
    const Ref<Object> arm = twin->findChild("Shoulder_L");
    // Three frames fall well inside the 0.7 s slide, so the limbs return as the split starts and
    // not when the twin is set free.
    boss->Faz2Gecis();
    runFrames(3);
    EXPECT_THAT(arm->localScale(), isNear(Vec3(1)));
}
