/*
 * Applies weapon effects straight to dummies, without firing a gun, and checks their wounds, speed
 * and locks as time passes. Enemies that need a brain get a disabled one, so that only the effect
 * changes its fields. The player passed as the source is empty until arm() is called, which only
 * the life steal test does.
 */
#include "player/ozel_silah_efektleri.h"

#include "endless/core/sonsuz_silah_seviye.h"
#include "enemies/enemy_ai.h"
#include "player/firing_range.h"
#include "player/yanma_etkisi.h"

namespace {

class SpecialEffect : public FiringRange {
protected:
    void hit(OzelEfekt effect, Ref<HealthSystem> target, int damage = 10)
    {
        OzelSilahEfektleri::Uygula(effect, target, target->position(), damage, player);
    }

    /// One that does no thinking of its own.
    static Ref<EnemyAI> brainOf(Ref<HealthSystem> body)
    {
        return body->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
    }
};

TEST_F(SpecialEffect, LightningJumpsThreeTimesAndWeakensAsItGoes)
{
    const std::array line{dummy({0, 0, 0}), dummy({0, 0, 5}), dummy({0, 0, 10}), dummy({0, 0, 15}),
                          dummy({0, 0, 20})};
    // The dummies stand 5 apart. The one struck shows 0, since the effect adds no damage of its
    // own there; the jumps then do 9, 6 and 4, and the fifth dummy is one jump too far.
    hit(OzelEfekt::ArcZincir, line[0], 14);
    const std::array expected{0, 9, 6, 4, 0};
    for (int i = 0; i < countOf(line); ++i)
        EXPECT_EQ(wounds(line[i]), expected[i]) << i;
}

TEST_F(SpecialEffect, ABurnTicksForItsStrongestHitAndThenGoesOut)
{
    const auto target = dummy({});
    hit(OzelEfekt::Yakma, target, 5);
    runSeconds(0.7f);
    EXPECT_EQ(wounds(target), 4);

    hit(OzelEfekt::Yakma, target, 12);
    // The weaker hit must not lower the burn set by the stronger. Seven ticks of 5 follow, on top
    // of the 4 points already lost.
    hit(OzelEfekt::Yakma, target, 5);
    runSeconds(5);
    EXPECT_EQ(wounds(target), 4 + 7 * 5);
    EXPECT_FALSE(target->get<YanmaEtkisi>());
    EXPECT_FALSE(findObject("YanmaAlev"));
}

TEST_F(SpecialEffect, AFreezeGivesBackTheEnemysOwnSpeedEvenAcrossAnotherSlow)
{
    const auto target = dummy({});
    // A reference into the brain, so later reads see what the effect has done to it.
    float& speed = brainOf(target)->hizCarpani;
    speed = 0.75f;
    hit(OzelEfekt::Buz, target);
    runSeconds(2);
    // A second freeze prolongs the first without slowing twice: the factor 0.42 is still there
    // once, 2.7 s later.
    hit(OzelEfekt::Buz, target);
    runSeconds(2.7f);
    EXPECT_FLOAT_EQ(speed, 0.75f * 0.42f);

    // Another slow arrives during the freeze. When the freeze ends, it may take back only its own
    // factor, leaving 0.75 * 0.5; restoring a saved 0.75 would wipe out the other slow.
    speed *= 0.5f;
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(speed, 0.75f * 0.5f);
}

TEST_F(SpecialEffect, ANailHoldsAnyoneButABoss)
{
    // The two differ by one point of health: from 600 on, a target counts as a boss and is not
    // held.
    const auto grunt = dummy({}, 599);
    const auto boss = dummy({}, 600);
    const auto gruntBrain = brainOf(grunt);
    const auto bossBrain = brainOf(boss);
    hit(OzelEfekt::Civileme, grunt);
    hit(OzelEfekt::Civileme, boss);
    // The hold ends between 2.5 and 2.7 s.
    runSeconds(2.5f);
    EXPECT_TRUE(gruntBrain->hareketKilidi);
    EXPECT_FALSE(bossBrain->hareketKilidi);
    runSeconds(0.2f);
    EXPECT_FALSE(gruntBrain->hareketKilidi);
}

TEST_F(SpecialEffect, NothingComesBackOutOfThePoolWithAnEnemy)
{
    const auto target = dummy({});
    hit(OzelEfekt::Yakma, target);
    // Switching the object off must end the burn for good. A burn left running would have ticked
    // within the second that follows.
    target->object()->setActive(false);
    runFrames();
    target->object()->setActive(true);
    runSeconds(1);
    EXPECT_EQ(wounds(target), 0);
    EXPECT_FALSE(findObject("YanmaAlev"));
}

TEST_F(SpecialEffect, LifeStealIgnoresTheLevelsOfARunThatIsOver)
{
    arm({{}});
    const auto health = player->get<HealthSystem>();
    health->currentHealth = 50;
    // A level left behind by an earlier run. No run is active, so the hit of 10 heals the plain 3
    // points.
    SonsuzSilahSeviye::AktifOzelKademe = 5;
    hit(OzelEfekt::CanCalma, dummy({0, 0, 5}));
    EXPECT_EQ(health->currentHealth, 53);
}

}  // namespace
