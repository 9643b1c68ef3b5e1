/*
 * Plays the mutant's attacks one by one and measures the player's loss, the objects each attack
 * leaves and how long they stay. Several tests start an attack, let part of its wind-up pass and
 * then move the player, which shows when the aim is fixed and where the reach ends. Second-phase
 * cases call Faz2Gecis() first and wait for the split to finish. The boss keeps places of death in
 * a static list, which the minion test fills and the corpse test reads.
 */
#include "campaign/chapter1_2/mutant_boss.h"
#include "enemies/asit_havuzu.h"

namespace {

class MutantAttacks : public MutantBoss {
protected:
    void SetUp() override
    {
        MutantBoss::SetUp();
        health->maxHealth = health->currentHealth = 10'000;
    }
};

}  // namespace

TEST_F(MutantAttacks, TheArmSwingMissesWhoeverHasLeftItsReachItsArcOrItsFloor)
{
    struct Case {
        Vec3 at;
        int damage;
    };
    // The boss at z = 8 faces −z; it turns to the player as it starts, so "behind" is where he
    // steps to during the wind-up.
    for (const auto& [at, damage] : {Case{{0, 0, 3.4f}, 22}, Case{{0, 0, 3.2f}, 0},
                                     Case{{0, 2.5f, 4}, 0}, Case{{1, 0, 4}, 22}}) {
        player->setPosition({0, 0, 4});
        boss->start(boss->KolSavur());
        runSeconds(0.2f);
        player->setPosition(at);
        const int before = health->currentHealth;
        runUntil([&] { return !boss->Saldiriyor(); }, 2);
        EXPECT_EQ(before - health->currentHealth, damage) << at.z << " " << at.y;
    }
    player->setPosition({0, 0, 4});
    boss->start(boss->KolSavur());
    runSeconds(0.2f);
    // Only 3 m from the boss and well within reach, so it must be the arc that spares him.
    player->setPosition({0, 0, 11});
    const int before = health->currentHealth;
    runUntil([&] { return !boss->Saldiriyor(); }, 2);
    EXPECT_EQ(before - health->currentHealth, 0) << "behind";
}

TEST_F(MutantAttacks, AShockWaveHitsOnceItReachesThePlayerUnlessHeMovedAcrossItsFront)
{
    struct Case {
        float from;  ///< Metres from the slam.
        float to;    ///< Where he is when the front comes.
        int damage;
    };
    for (const auto& [from, to, damage] :
         {Case{8, 8, 30}, Case{8, 4.8f, 0}, Case{8, 11.2f, 0}, Case{15.3f, 15.3f, 0}}) {
        player->setPosition(bossAt + axis::back * from);
        boss->start(boss->GroundSlam());
        // The front leaves 0.9 s in, at 16 m/s.
        runSeconds(0.9f + from / 32);
        player->setPosition(bossAt + axis::back * to);
        const int before = health->currentHealth;
        runUntil([&] { return !boss->Saldiriyor(); }, 3);
        runSeconds(1);
        EXPECT_EQ(before - health->currentHealth, damage) << from << " to " << to;
    }
}

TEST_F(MutantAttacks, TheSlamWarnsWithThirtySixBoxesAndTakesThemAwayAsItStrikes)
{
    player->setPosition(bossAt + axis::back * 8.0f);
    boss->start(boss->GroundSlam());
    runFrames();
    EXPECT_EQ(countNamed("SlamIsaret"), 36);
    runSeconds(0.85f);
    EXPECT_EQ(countNamed("SlamIsaret"), 0);
}

TEST_F(MutantAttacks, InTheSecondPhaseOneSlamCanHitFourTimes)
{
    boss->Faz2Gecis();
    runSeconds(1);
    // The twin that split off is removed, so that the total holds the blows of one boss.
    destroyNow(findObject("Mutant_Ikiz"));
    // The split slid it aside: stand straight ahead of where it is now.
    player->setPosition(boss->position() + boss->forward() * 3.0f);
    EXPECT_EQ(play(boss->GroundSlam()), 4 * 30);
}

TEST_F(MutantAttacks, TheVomitLaysSixPoolsOrEightInTheSecondPhase)
{
    player->setPosition(bossAt + axis::back * 8.0f);
    play(boss->Kusmuk());
    EXPECT_EQ(findAll<AsitHavuzu>().size(), 6u);
    // Lets the first six pools expire, or they would be counted with the eight below.
    runSeconds(5.1f);
    EXPECT_TRUE(findAll<AsitHavuzu>().empty());

    boss->Faz2Gecis();
    runSeconds(1);
    play(boss->Kusmuk());
    EXPECT_EQ(findAll<AsitHavuzu>().size(), 8u);
}

TEST_F(MutantAttacks, ABossPoolBurnsFiveAtOnceThenEveryPointSixSecondsWithinItsRadius)
{
    struct Case {
        Vec3 at;
        int damage;
    };
    // 45 is nine burns of 5: one at once and eight more at 0.6 s steps up to 4.8 s, within a life
    // of 5 s.
    for (const auto& [at, damage] :
         {Case{{1.75f, 0, 0}, 45}, Case{{1.8f, 0, 0}, 0}, Case{{0, 2.1f, 0}, 0}}) {
        health->currentHealth = health->maxHealth;
        player->setPosition({0, 0, -20});
        const Ref<Object> pool = createShape(Shape::Cylinder, "AsitHavuzu");
        pool->setPosition({0, 0.03f, -20});
        pool->add<AsitHavuzu>()->Init(health, 1.755f, 5, 5);
        // He stands at the pool's centre during Init() and leaves before a frame runs, so the
        // zeros also show that Init() itself does not burn.
        player->setPosition(Vec3(0, 0, -20) + at);
        runSeconds(5.2f);
        EXPECT_EQ(lost(health), damage) << at.x << " " << at.y;
        EXPECT_FALSE(pool);
    }
}

TEST_F(MutantAttacks, ACorpseHitsWhereThePlayerWasAimedAtAndMissesOneWhoRan)
{
    player->setPosition(bossAt + axis::back * 10.0f);
    EXPECT_EQ(play(boss->CesetFirlat()), 35);
    EXPECT_EQ(countNamed("FirlatilanCeset"), 1);
    runSeconds(2.6f);
    EXPECT_EQ(countNamed("FirlatilanCeset"), 0);

    boss->start(boss->CesetFirlat());
    runSeconds(0.7f);
    // The throw is already aimed by now, so a step of 6 m aside takes him clear of it.
    player->setPosition(bossAt + Vec3(6, 0, -10));
    const int before = health->currentHealth;
    runUntil([&] { return !boss->Saldiriyor(); }, 3);
    EXPECT_EQ(before - health->currentHealth, 0);
}

TEST_F(MutantAttacks, TheThrownCorpseIsTheMinionsBodyFromWhereSomethingDied)
{
    ZombiBossAI::oluPozlar = {{3, 0, 8}};
    player->setPosition(bossAt + axis::back * 10.0f);
    boss->start(boss->CesetFirlat());
    runFrames();
    const Ref<Object> corpse = findObject("FirlatilanCeset");
    ASSERT_TRUE(corpse);
    EXPECT_THAT(corpse->position(), isNear({3, 0.25f, 8}, 0.3f));
    // The test's minion template has a child of this name, so finding it shows that its body was
    // used.
    EXPECT_TRUE(corpse->findChild("Skin"));
}

TEST_F(MutantAttacks, AScreamSlowsOnceForTwoAndAHalfSecondsAndASecondOneRestartsIt)
{
    withController();
    const float speed = body->moveSpeed;
    boss->start(boss->Ciglik());
    runSeconds(0.45f);
    EXPECT_FLOAT_EQ(body->moveSpeed, 0.55f * speed);
    runSeconds(2);
    // Starts 2.45 s in, while the first slow still holds. The speed must stay at 0.55 of normal,
    // not fall to 0.55 * 0.55, and 5.2 s in it is still slowed, long after the first would have
    // ended.
    boss->start(boss->Ciglik());
    runSeconds(0.45f);
    EXPECT_FLOAT_EQ(body->moveSpeed, 0.55f * speed);
    runSeconds(2.3f);
    EXPECT_FLOAT_EQ(body->moveSpeed, 0.55f * speed);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(body->moveSpeed, speed);
}

TEST_F(MutantAttacks, MinionsAreMadeFromThePlainEnemyUpToTheCap)
{
    for (int i = 0; i < 6; ++i)
        boss->MinyonSpawn();
    ASSERT_EQ(boss->Minyonlar().size(), 3u);
    const Ref<Object> first = boss->Minyonlar().front();
    EXPECT_EQ(first->name, "BossMinyon");
    // 60% of the template's 45.
    EXPECT_EQ(first->get<HealthSystem>()->maxHealth, 27);
    EXPECT_TRUE(first->get<EnemyAI>()->isEnabled());
    first->get<HealthSystem>()->TakeDamage(100);
    // Gives the death time to register; the freed place is then filled again, and the list of
    // death places is no longer empty.
    runSeconds(0.2f);
    boss->MinyonSpawn();
    EXPECT_EQ(boss->Minyonlar().size(), 3u);
    EXPECT_FALSE(ZombiBossAI::oluPozlar.empty());
}
