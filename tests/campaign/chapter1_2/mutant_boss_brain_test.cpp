/*
 * Checks the mutant boss's decisions at two levels. The free functions Sec, Faz2Esigi and
 * YenikEsigi are called with plain numbers, while a live boss is driven by placing the player,
 * running frames and reading its state. Frames have to run after each change, since the boss
 * notices a new distance or a new health only as it is updated. The expected distances count from
 * the boss at z = 8.
 */
#include "campaign/chapter1_2/mutant_boss.h"
#include "campaign/story/boss_giris.h"
#include "platform/ui/builder.h"

namespace {

using zombiBoss::Saldiri;

class MutantBrain : public MutantBoss {
protected:
    // The base set-up has to run first, because it provides the boss whose wake distance is set
    // here.
    void SetUp() override
    {
        MutantBoss::SetUp();
        ui::overlay("Canvas", 0);
        boss->uyanmaMesafesi = 13;
    }
};

}  // namespace

TEST(MutantChoice, TakesTheFirstReadyAttackWhoseBandHoldsTheDistance)
{
    // Each time is when that attack is ready again, compared with simdi = 10 below: 0 is long
    // past, so ready, and 100 is still to come.
    struct Case {
        float d;
        float ciglik, melee, slam, kusmuk, ceset, minyon;
        Saldiri expected;
    };
    constexpr float later = 100;
    for (const Case& c : {
             // With everything ready at 30 m the scream wins, so it stands before the others. The
             // next two rows differ only by 0.1 m, which puts the end of the swing's reach between
             // 4.7 and 4.8.
             Case{30, 0, 0, 0, 0, 0, 0, Saldiri::Ciglik},
             Case{4.7f, later, 0, 0, 0, 0, 0, Saldiri::KolSavur},
             Case{4.8f, later, 0, 0, 0, 0, 0, Saldiri::GroundSlam},
             Case{14.1f, later, 0, 0, 0, 0, 0, Saldiri::CesetFirlat},
             Case{2.9f, later, later, later, 0, 0, 0, Saldiri::Minyon},
             Case{3, later, later, later, 0, 0, 0, Saldiri::Kusmuk},
             Case{11.1f, later, later, later, 0, 0, later, Saldiri::CesetFirlat},
             Case{20.1f, later, later, later, later, 0, later, Saldiri::Yok},
         }) {
        const zombiBoss::Hazirlik h{.simdi = 10,
                                    .d = c.d,
                                    .ciglik = c.ciglik,
                                    .melee = c.melee,
                                    .slam = c.slam,
                                    .kusmuk = c.kusmuk,
                                    .ceset = c.ceset,
                                    .minyon = c.minyon};
        EXPECT_EQ(zombiBoss::Sec(h, {}), c.expected) << c.d;
    }
}

TEST(MutantChoice, HalfAndFifteenPerCentAreReadAsTheRulesSay)
{
    // An odd maximum puts both limits between whole numbers: half of 1001 is 500.5 and 15 per cent
    // is 150.15, so 500 and 150 count while 501 and 151 do not.
    EXPECT_TRUE(zombiBoss::Faz2Esigi(500, 1001));
    EXPECT_FALSE(zombiBoss::Faz2Esigi(501, 1001));
    EXPECT_TRUE(zombiBoss::YenikEsigi(150, 1001));
    EXPECT_FALSE(zombiBoss::YenikEsigi(151, 1001));
}

TEST_F(MutantBrain, SleepsUnhurtUntilThePlayerComesWithinThirteenMetresOnItsFloor)
{
    // Half a metre beyond the wake distance of 13.
    player->setPosition({0, 0, 8 - 13.5f});
    runFrames();
    // A sleeping boss takes no damage, so a hit from afar cannot wear it down before the fight.
    bossHp()->TakeDamage(300);
    runFrames();
    EXPECT_FALSE(boss->Uyandi());
    EXPECT_EQ(bossHp()->currentHealth, bossHealth);

    // Above it by a storey, or below it on what stands in the room under its floor: the hospital's
    // plant room lies under the atrium, and its generators lift a player 2 to 3 m under the boss.
    for (const float height : {3.0f, -2.0f, -2.9f}) {
        // Only 2 m away on the flat, so nothing but the height keeps it asleep.
        player->setPosition({0, height, 6});
        runFrames();
        EXPECT_FALSE(boss->Uyandi()) << height;
    }

    player->setPosition({0, 0, 8 - 12.9f});
    runFrames();
    EXPECT_TRUE(boss->Uyandi());
    EXPECT_TRUE(BossGiris::Oynatildi());
    EXPECT_TRUE(findObject("MutantBossBar"));
    // The same hit that did nothing to the sleeper now takes its full 300.
    bossHp()->TakeDamage(300);
    EXPECT_EQ(bossHp()->currentHealth, bossHealth - 300);
}

TEST_F(MutantBrain, ScreamsFirstOnceItHasStoodFourSecondsThenStartsOneAttackAtATime)
{
    // 18 m away, out of the wake distance, so the four seconds pass before the fight begins.
    player->setPosition({0, 0, -10});
    runSeconds(4);
    player->setPosition({0, 0, 4});
    runFrames(2);
    EXPECT_TRUE(boss->Saldiriyor());
    // The scream's light shows 0.4 s in.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findObject("CiglikIsik")); }, 0.5f));
    runUntil([&] { return !boss->Saldiriyor(); }, 2);
    runFrames();
    // Then the swing, which the player at 4 m stands within.
    EXPECT_TRUE(boss->Saldiriyor());
}

TEST_F(MutantBrain, OneHitFromAboveHalfToTheKneelEntersTheSecondPhaseAndKneelsAtOnce)
{
    player->setPosition({0, 0, 0});
    runFrames();
    ASSERT_TRUE(boss->Uyandi());
    // Leaves 290 health, below the half and the kneel limit alike, so both are crossed between two
    // frames.
    bossHp()->TakeDamage(bossHealth - 290);
    runFrames();
    EXPECT_TRUE(boss->Faz2());
    EXPECT_TRUE(boss->Yenik());
    EXPECT_FALSE(boss->Saldiriyor());
    // The kneel cut the split short: no twin comes, and nothing of the split is left out.
    runSeconds(1);
    EXPECT_FALSE(findObject("Mutant_Ikiz"));
    EXPECT_FALSE(boss->object()->findChild("zombie_ikiz"));
    EXPECT_EQ(countNamed("AyrilmaEnerji"), 0);
    EXPECT_EQ(countNamed("AyrilmaIsik"), 0);
}

TEST_F(MutantBrain, KeepsTheNewestTwentyFourDeathPointsAndPicksTheNearestWithinReach)
{
    for (int i = 0; i < 30; ++i)
        ZombiBossAI::OluKaydet({float(i), 0, 0});
    // The points run from x = 0 to 29. Dropping the oldest six leaves 6 at the front and 29 at the
    // back.
    ASSERT_EQ(ZombiBossAI::oluPozlar.size(), 24u);
    EXPECT_EQ(ZombiBossAI::oluPozlar.front().x, 6);

    // The first point is nearest on the flat but 3.5 m up, and the second is 22 m off. The last
    // wins at 1 m, so list order does not decide between unequal distances.
    ZombiBossAI::oluPozlar = {{0, 3.5f, 8}, {0, 0, 30}, {5, 0, 8}, {-5, 0, 8}, {0, 0, 9}};
    Vec3 at;
    ASSERT_TRUE(boss->EnYakinOlu(at));
    EXPECT_THAT(at, isNear({0, 0, 9}));
    // Both lie 5 m away, and a tie goes to the earlier entry.
    ZombiBossAI::oluPozlar = {{5, 0, 8}, {-5, 0, 8}};
    ASSERT_TRUE(boss->EnYakinOlu(at));
    EXPECT_THAT(at, isNear({5, 0, 8}));
    ZombiBossAI::oluPozlar = {{0, 0, 30}};
    EXPECT_FALSE(boss->EnYakinOlu(at));
}

TEST_F(MutantBrain, RemovingItTakesItsTemplatesAndItsBarWithIt)
{
    player->setPosition({0, 0, 0});
    runFrames();
    // Inactive objects are searched too, so that finding nothing after the removal means the
    // templates are gone and not just hidden.
    ASSERT_TRUE(findObject("MutantSablonlari", Search::IncludeInactive));
    destroy(boss->object());
    runFrames();
    EXPECT_FALSE(findObject("MutantSablonlari", Search::IncludeInactive));
    EXPECT_FALSE(findObject("MutantBossBar"));
}

TEST_F(MutantBrain, CallsItsFirstMinionAtOnceWhenNoAttackFitsAndTheNextOnlyAfterTheInterval)
{
    // With the fixture's 13 m the boss would sleep through this test at 25 m.
    boss->uyanmaMesafesi = 30;
    player->setPosition({0, 0, 8 - 25.0f});
    runFrames(2);
    ASSERT_TRUE(boss->Uyandi());
    EXPECT_EQ(boss->Minyonlar().size(), 1u);
    // The scream comes at 4 s, then nothing else reaches 25 m until the interval is out.
    runSeconds(10);
    EXPECT_EQ(boss->Minyonlar().size(), 1u);
    // That makes 14.5 s in all, so the interval runs out somewhere between 10 and 14.5 s after the
    // first call.
    runSeconds(4.5f);
    EXPECT_EQ(boss->Minyonlar().size(), 2u);
}
