/*
 * Checks the eye's decision and geometry functions as plain calls, with no scene or boss. A table
 * feeds OrtakSaldiriSec one situation per row and compares both the attack it picks and whether
 * the eye walks up. Two further tests pin the edges of a beam's hit volume and the rounding used
 * when the boss is retuned.
 */
#include "campaign/chapter1_2/boss_ai.h"

#include <gtest/gtest.h>

namespace {

using gozBoss::Ortak;

struct Choice {
    const char* name;
    float v;
    float d;
    bool leapReady;
    bool laserReady;
    Ortak last;
    Ortak expected;
    bool approach = false;
};

// At 10 m with everything ready, 0.2, 0.5, 0.7 and 0.9 give the leap, laser, orbs and beam. A
// choice equal to the last attack gives way to orbs, and repeated orbs give way to the beam.
const Choice choices[] = {
    {"LeapWhenReady", 0.2f, 10, true, true, Ortak::Yok, Ortak::Leap},
    {"ARepeatedLeapBecomesOrbs", 0.2f, 10, true, true, Ortak::Leap, Ortak::Orbs},
    {"LaserFromAfar", 0.5f, 10, true, true, Ortak::Yok, Ortak::Laser},
    {"ARepeatedLaserBecomesOrbs", 0.5f, 10, false, true, Ortak::Laser, Ortak::Orbs},
    {"NoLaserUnderSevenMetres", 0.5f, 6.5f, false, true, Ortak::Yok, Ortak::Orbs},
    {"NoLaserOnCooldown", 0.5f, 10, false, false, Ortak::Yok, Ortak::Orbs},
    {"OrbsMostOfTheRest", 0.7f, 10, true, true, Ortak::Yok, Ortak::Orbs},
    {"RepeatedOrbsBecomeTheBeam", 0.7f, 10, true, true, Ortak::Orbs, Ortak::Beam},
    {"TheBeamAtTheTop", 0.9f, 10, true, true, Ortak::Yok, Ortak::Beam},
    {"ARepeatedBeamBecomesOrbs", 0.9f, 10, true, true, Ortak::Beam, Ortak::Orbs},
    // Close in, only a leap; between 5 and 6 m it walks up instead.
    {"CloseItOnlyLeaps", 0.2f, 4, true, true, Ortak::Yok, Ortak::Leap},
    {"AtFiveAndAHalfItWalksUp", 0.5f, 5.5f, true, true, Ortak::Yok, Ortak::Yok, true},
    {"UnderFiveItWaits", 0.5f, 4.9f, true, true, Ortak::Yok, Ortak::Yok, false},
};

class EyeChoice : public testing::TestWithParam<Choice> {};

}  // namespace

TEST_P(EyeChoice, PicksTheAttackThatFitsAndNeverTheSameTwice)
{
    const Choice& c = GetParam();
    const auto picked = gozBoss::OrtakSaldiriSec(c.v, c.d, c.leapReady, c.laserReady, c.last);
    EXPECT_EQ(picked.saldiri, c.expected);
    EXPECT_EQ(picked.yaklas, c.approach);
}

INSTANTIATE_TEST_SUITE_P(EyeBoss, EyeChoice, testing::ValuesIn(choices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EyeBoss, ABeamHitsOnlyAlongItsLengthAndWithinItsRadius)
{
    const Vec3 o{0, 1, 0};
    const Vec3 u = axis::forward;
    EXPECT_TRUE(gozBoss::IsinGecer(o, u, 30, 1.25f, {1.2f, 1, 20}));
    EXPECT_FALSE(gozBoss::IsinGecer(o, u, 30, 1.25f, {1.3f, 1, 20}));
    // A point at z = 31 is on the axis and within 1.25 m of the beam's end at 30, yet it misses:
    // the ends are flat, not rounded. The point at -0.5 shows the same at the start.
    EXPECT_FALSE(gozBoss::IsinGecer(o, u, 30, 1.25f, {0, 1, 31}));
    EXPECT_FALSE(gozBoss::IsinGecer(o, u, 30, 1.25f, {0, 1, -0.5f}));
}

TEST(EyeBoss, RetuningRoundsHalvesToEven)
{
    EXPECT_EQ(gozBoss::Yuvarla(90 * 0.65f), 58);
    EXPECT_EQ(gozBoss::Yuvarla(1500 * 0.15f), 225);
    // Rounding halves up would turn 58.5 into 59, and truncating would turn 59.5 into 59, so the
    // two lines together rule out both.
    EXPECT_EQ(gozBoss::Yuvarla(58.5f), 58);
    EXPECT_EQ(gozBoss::Yuvarla(59.5f), 60);
}
