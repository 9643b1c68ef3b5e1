/*
 * Plays the eye's attacks one at a time and reads each result from the health the player loses. A
 * test starts a Sequence, steps time until OzelSaldirida() turns false or a set time has passed,
 * and compares the loss with the attack's damage field or a whole number of such hits. Attacks
 * that move the boss are also checked for where they leave it. Within a test, each attack begins
 * where the last one left the boss, so the order of the runs matters.
 */
#include "campaign/chapter1_2/eye_boss.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"

namespace {

class EyeAttacks : public EyeBoss {
protected:
    void SetUp() override
    {
        EyeBoss::SetUp();
        // Enough health that no series of hits here kills the player, so the difference in health
        // stays equal to the damage dealt.
        health->maxHealth = health->currentHealth = 10'000;
    }

    /// Keeps the player running along +x at `speed` until the attack ends.
    int playRunning(Sequence attack, float speed)
    {
        const int before = health->currentHealth;
        boss->start(std::move(attack));
        // The condition doubles as the movement step: each check moves the player by speed *
        // testFrameLength, which makes 8 mean 8 m/s when it is checked once a frame.
        runUntil([&] {
            player->move(axis::right * speed * testFrameLength);
            return !boss->OzelSaldirida();
        });
        return before - health->currentHealth;
    }

    static Ref<Object> addColumn(std::string name, Vec3 at)
    {
        const Ref<Object> column = createShape(Shape::Cylinder, std::move(name));
        column->setPosition(at + axis::up * 3.0f);
        column->setLocalScale({1.6f, 3, 1.6f});
        column->add<CapsuleCollider>();
        return column;
    }
};

struct Beam {
    const char* name;
    // A member pointer, because the table is built before there is a boss, and because start()
    // takes its Sequence by move, so each of the test's three runs needs a fresh one.
    Sequence (BossAI::*attack)();
    const char* warning;  ///< What shows before it fires,
    float warningTime;    ///< and for how long.
    int perHit;
    int leastHits;  ///< In the open.
    int mostHits;
};

class EyeBeams : public EyeAttacks, public testing::WithParamInterface<Beam> {};

// The focus laser ticks at most every 0.25 s for 2.4 s; each wave of radial beams hurts once.
const Beam beams[] = {
    {"FocusLazer", &BossAI::FocusLazer, "BossFocusLazer", 1.5f, 6, 9, 10},
    {"ChargeIsin", &BossAI::ChargeIsin, "BossNisanCizgisi", 1.55f, 18, 1, 1},
    {"RadyalIsin", &BossAI::RadyalIsin, "RadyalTelegraph", 1.2f, 20, 2, 2},
};

}  // namespace

TEST_P(EyeBeams, WarnFirstThenHurtInTheOpenButNotThroughAWall)
{
    // Orbs deal this much, so at zero they cannot blur the count of beam hits.
    boss->mermiHasari = 0;
    const Beam& beam = GetParam();
    boss->start((*boss.get().*beam.attack)());
    runSeconds(beam.warningTime - 0.1f);
    EXPECT_TRUE(findObject(beam.warning));
    EXPECT_EQ(lost(health), 0);
    runUntil([&] { return !boss->OzelSaldirida(); });
    health->currentHealth = health->maxHealth;

    const int open = play((*boss.get().*beam.attack)());
    // The loss must divide into whole hits: 54 to 60 for nine or ten laser ticks of 6, exactly 40
    // for two radial waves of 20.
    EXPECT_EQ(open % beam.perHit, 0);
    EXPECT_GE(open / beam.perHit, beam.leastHits);
    EXPECT_LE(open / beam.perHit, beam.mostHits);
    addWall();
    EXPECT_EQ(play((*boss.get().*beam.attack)()), 0);
}

INSTANTIATE_TEST_SUITE_P(EyeBoss, EyeBeams, testing::ValuesIn(beams),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeAttacks, RadialBeamsAreAtLeastThreeAndOnePointsAtThePlayer)
{
    boss->radyalIsinSayisi = 1;
    boss->start(boss->RadyalIsin());
    // start() runs the sequence up to its first wait, so the warning is there before a frame has
    // passed.
    Ref<Object> warning = findObject("RadyalTelegraph");
    ASSERT_TRUE(warning);
    runFrames();
    EXPECT_EQ(warning->childCount(), 3);
    // The boss is at z = 12 and the player at the origin, so the aimed beam ends at x = 0 with a
    // smaller z; one pointing straight away from him would fail the second condition.
    const auto aimed = std::ranges::count_if(warning->children(), [&](const Ref<Object>& it) {
        const auto& points = it->get<Line>()->points;
        return std::abs(points.back().x) < 0.01f && points.back().z < boss->position().z;
    });
    EXPECT_EQ(aimed, 1);
}

TEST_F(EyeAttacks, TheSweepSparesTheFirstSecondAndAJumpOverIt)
{
    // The first arm starts on the player.
    boss->object()->setPosition({-6, 1, 0});
    boss->start(boss->DonenSupurge());
    runSeconds(0.95f);
    EXPECT_EQ(lost(health), 0);
    runUntil([&] { return !boss->OzelSaldirida(); });
    const int onTheGround = lost(health);
    EXPECT_GT(onTheGround, 0);
    EXPECT_EQ(onTheGround % boss->supurgeHasari, 0);
    EXPECT_LE(onTheGround / boss->supurgeHasari, 8);  // No closer than 0.8 s apart.

    player->setPosition({0, 1.1f, 0});
    EXPECT_EQ(play(boss->DonenSupurge()), 0);
}

TEST_F(EyeAttacks, TheLeapLandsOnAStandingPlayerButAFastOneOutrunsItsRing)
{
    const Vec3 stood = player->position();
    EXPECT_EQ(play(boss->SuperLeap()), boss->leapHasari);
    EXPECT_NEAR(flatDistance(boss->position(), stood), 0, 0.01f);
    // It comes down a metre above its ring.
    EXPECT_NEAR(boss->position().y, 1.06f, 0.01f);
    // The second leap starts from where the first landed, right over the player, who runs from its
    // first frame.
    EXPECT_EQ(playRunning(boss->SuperLeap(), 8), 0);
}

TEST_F(EyeAttacks, TheChargeHitsOnceAndBreaksTheColumnItMeets)
{
    // This column stands behind the player on the line of the charge, so the boss passes through
    // him before meeting it and must still hurt him once. The other is 12 m off that line.
    const Ref<Object> struck = addColumn("ArenaKolon1", {0, 0, -5});
    const Ref<Object> spared = addColumn("ArenaKolon2", {12, 0, 12});
    EXPECT_EQ(play(boss->BossCharge()), boss->chargeHasari);
    EXPECT_FALSE(struck->isActiveSelf());
    EXPECT_TRUE(spared->isActiveSelf());
    EXPECT_TRUE(findObject("KolonDebris"));
    EXPECT_NEAR(boss->position().y, 1, 0.01f);
}

TEST_F(EyeAttacks, AChargeThatMeetsNothingStopsAfterItsRun)
{
    boss->object()->setPosition({0, 1, 6});
    player->setPosition({0, 0, -20});
    boss->start(boss->BossCharge());
    // The limit allows 1.1 s for the wind-up and the ending on top of the 2.2 s run.
    EXPECT_TRUE(runUntil([&] { return !boss->OzelSaldirida(); }, 3.3f));
    // It backs off 0.8 m as it winds up, and then runs for 2.2 s.
    EXPECT_NEAR(boss->position().z, 6 + 0.8f - boss->chargeHizi * 2.2f, 0.5f);
}

TEST_F(EyeAttacks, TheShoveReachesALittleBeyondTheCampingRange)
{
    // The gaps fall on either side of the reach while kampMenzil lies between 3.3 and 3.5 m;
    // outside that range both would test the same outcome.
    for (const float gap : {4.6f, 4.8f}) {
        player->setPosition({0, 0, 0});
        boss->object()->setPosition({0, 1, gap});
        const bool reached = gap < boss->kampMenzil + 1.3f;
        EXPECT_EQ(play(boss->KampCezasi()), reached ? boss->savurmaHasari : 0) << gap;
        runSeconds(0.4f);
        EXPECT_EQ(player->position().z < -3, reached) << gap;
    }
}

TEST_F(EyeAttacks, RockRainMarksTheStandingPlayerTwiceAndHitsHim)
{
    boss->start(boss->KayaYagmuru());
    const auto rings = findAll<Renderer>();
    std::vector<Vec3> marks;
    for (const auto& it : rings) {
        if (it->object()->name == "KayaHalka")
            marks.push_back(it->position());
    }
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_NEAR(flatDistance(marks[0], player->position()), 0, 1e-4f);
    EXPECT_NEAR(flatDistance(marks[1], marks[0]), 0, 1e-4f);
    runSeconds(1.6f);
    // Two rocks fall on the player himself, and the other two may also catch him, hence a lower
    // bound and a whole number of hits.
    EXPECT_GE(lost(health), 2 * boss->kayaHasari);
    EXPECT_EQ(lost(health) % boss->kayaHasari, 0);
    EXPECT_FALSE(findObject("KayaHalka"));
}

TEST_F(EyeAttacks, AVolleyAtAStandingPlayerHitsHimWithItsMiddleOrbOnly)
{
    boss->UcluTop();
    const auto orbs = std::ranges::count_if(
        findAll<Renderer>(), [](const auto& it) { return it->object()->name == "BossOrb"; });
    EXPECT_EQ(orbs, 3);
    runSeconds(3.1f);
    EXPECT_EQ(lost(health), boss->mermiHasari);
}
