/*
 * Pins down the sword duel's arithmetic and choices by calling its functions with plain numbers,
 * with no scene, no frames and no clock. The ronin functions decide what the boss does and what a
 * blow or a guard costs; the duello, duelloHud and AlevCemberi ones cover the player's strikes and
 * stamina, the HUD's colours and the ring of fire. Nothing is shared between tests. Only the combo
 * test depends on order, because its counter is passed in and changed by each strike.
 */
#include "campaign/chapter3/alev_cemberi.h"
#include "campaign/chapter3/duello_hud.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"

#include <gtest/gtest.h>

using ronin::Durum;
using ronin::SaldiriTipi;
using ronin::Secim;

TEST(SamuraiRules, PhaseOneWaitsWhileThePlayerIsOutOfReachAndPlaysItsPattern)
{
    // The arguments are phase, slot, whether the player is far, and the ring's period. Phase one
    // ignores the period: slot 7 with period 7 still plays the pattern.
    EXPECT_EQ(ronin::SaldiriSec(1, 5, true, 7), Secim::Bekle);
    EXPECT_EQ(ronin::SaldiriSec(1, 7, false, 7), Secim::Kalip);
    const SaldiriTipi expected[] = {SaldiriTipi::Yatay, SaldiriTipi::Yatay, SaldiriTipi::Dikey,
                                    SaldiriTipi::Yatay};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(ronin::KalipTipi(1, slot), expected[slot]) << slot;
    EXPECT_EQ(ronin::KalipTipi(2, 3), SaldiriTipi::DashVurus);
}

TEST(SamuraiRules, PhaseTwoGivesEverySeventhSlotToTheRingAndTheFourthOfEachFourToTheGreatAttack)
{
    struct Case {
        int slot;
        bool far;
        Secim choice;
    };
    // The ring is tried first, then the great attack, then distance. Slot 7 is both a multiple of
    // 7 and the fourth of its four (7 % 4 = 3), and the ring wins. Slot 11 is far yet gives the
    // great attack, not a dash. Slot 0 does not count as a multiple of 7.
    const Case cases[] = {
        {0, false, Secim::Kalip},     {1, true, Secim::Dash},
        {3, false, Secim::Ultimate},  {7, false, Secim::AlevCember},
        {11, true, Secim::Ultimate},  {14, false, Secim::AlevCember},
        {15, false, Secim::Ultimate}, {21, false, Secim::AlevCember},
        {23, false, Secim::Ultimate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ronin::SaldiriSec(2, c.slot, c.far, 7), c.choice) << c.slot;
    EXPECT_EQ(ronin::SaldiriSec(2, 7, false, 0), Secim::Ultimate) << "with the ring turned off";
}

TEST(SamuraiRules, HitsCountDoubleWhenHeIsOpenAndNothingWhileHeKneelsOrChangesPhase)
{
    EXPECT_EQ(ronin::AlinanHasar(25, Durum::Acik), 50);
    EXPECT_EQ(ronin::AlinanHasar(140, Durum::Stagger), 280);
    // Fractions are rounded, so 47.5 costs 48, and a hit that counts costs at least 1: 0.2 does
    // not round away to nothing.
    EXPECT_EQ(ronin::AlinanHasar(47.5f, Durum::Yaklas), 48);
    EXPECT_EQ(ronin::AlinanHasar(0.2f, Durum::Telegraph), 1);
    EXPECT_EQ(ronin::AlinanHasar(60, Durum::FazGecis), 0);
    EXPECT_EQ(ronin::AlinanHasar(60, Durum::FinisherBekle), 0);
}

TEST(SamuraiRules, AGuardTakesSomeOfAnUnblockableStrikeAndNoneOfABlockableOne)
{
    // Both results fit 55 per cent: 22 gives 12.1, rounded to 12, and 20 gives 11.
    EXPECT_EQ(ronin::VurusHasari(22, false, true), 12);
    EXPECT_EQ(ronin::VurusHasari(20, false, true), 11);
    EXPECT_EQ(ronin::VurusHasari(22, false, false), 22);
    EXPECT_EQ(ronin::VurusHasari(16, true, true), 16) << "a guard turned away";
}

TEST(SamuraiRules, APerfectParryIsAGuardRaisedLessThanAQuarterSecondBefore)
{
    // The quarter second itself is already too late: 0.24 s passes and 0.25 s does not.
    EXPECT_TRUE(ronin::PerfectParry(10.24f, 10));
    EXPECT_FALSE(ronin::PerfectParry(10.25f, 10));
}

TEST(SamuraiRules, PostureFallsSevenASecondAndFasterWithThePlayerFarAway)
{
    EXPECT_FLOAT_EQ(ronin::PostureGerile(50, 1, 7, false), 43);
    // Far away the rate is 3.2 times as high, 7 * 3.2 = 22.4 a second. The next line would reach
    // -4 and stops at 0.
    EXPECT_FLOAT_EQ(ronin::PostureGerile(50, 1, 7, true), 50 - 22.4f);
    EXPECT_FLOAT_EQ(ronin::PostureGerile(3, 1, 7, false), 0);
}

TEST(DuelRules, TheThirdLightStrikeFinishesTheComboAndAHeavyOneStartsItAgain)
{
    int combo = 0;
    // The third strike is 25 * 1.9 = 47.5. The fourth costs the same because light strikes do not
    // wrap the counter round; only the heavy one below sets it back to 0.
    const float light[] = {25, 25, 47.5f, 47.5f};
    for (const float damage : light) {
        const duello::Vurus strike = duello::SaldiriSec(false, combo, 25, 60, 1.9f);
        EXPECT_FLOAT_EQ(strike.hasar, damage);
    }
    EXPECT_TRUE(duello::SaldiriSec(false, combo, 25, 60, 1.9f).finis);
    const duello::Vurus heavy = duello::SaldiriSec(true, combo, 25, 60, 1.9f);
    EXPECT_FLOAT_EQ(heavy.hasar, 60);
    EXPECT_FLOAT_EQ(heavy.sure, 0.55f);
    EXPECT_EQ(combo, 0);
    EXPECT_FLOAT_EQ(duello::SaldiriSec(false, combo, 25, 60, 1.9f).hasar, 25);
}

TEST(DuelRules, AStrikeReachesFourPointEightMetresAndFiftyFiveDegrees)
{
    // Both limits belong to the reach, and either one exceeded alone makes the strike miss.
    EXPECT_TRUE(duello::Menzilde(4.8f, 55, 4.8f, 55));
    EXPECT_FALSE(duello::Menzilde(4.81f, 55, 4.8f, 55));
    EXPECT_FALSE(duello::Menzilde(4.8f, 55.1f, 4.8f, 55));
}

TEST(DuelRules, StaminaComesBackOnlyWithTheGuardDownAndNoStrikeUnderWay)
{
    // Half a second at 24 a second adds 12. In the last case 95 + 24 would be 119 and is held at
    // the maximum of 100.
    EXPECT_FLOAT_EQ(duello::StaminaYenile(50, 0.5f, 24, 100, false, false), 62);
    EXPECT_FLOAT_EQ(duello::StaminaYenile(50, 0.5f, 24, 100, true, false), 50);
    EXPECT_FLOAT_EQ(duello::StaminaYenile(50, 0.5f, 24, 100, false, true), 50);
    EXPECT_FLOAT_EQ(duello::StaminaYenile(95, 1, 24, 100, false, false), 100);
}

TEST(DuelRules, TheDuelHudWarnsInColourAtTheEdges)
{
    EXPECT_EQ(duelloHud::StaminaRengi(10.0f / 60), duelloHud::staminaAzRengi);
    EXPECT_EQ(duelloHud::StaminaRengi(12.0f / 60), duelloHud::staminaRengi);
    EXPECT_EQ(duelloHud::PostureRengi(0.75f), duelloHud::postureRengi);
    EXPECT_EQ(duelloHud::PostureRengi(0.76f), duelloHud::postureDoluRengi);
    // A maximum of zero gives an empty bar instead of a division by zero.
    EXPECT_EQ(duelloHud::StaminaOrani(30, 0), 0);
}

TEST(RingOfFire, EachTickBurnsAtLeastOnePoint)
{
    // 0.6 s at 9 a second is 5.4, rounded to 5. In the last case 0.45 would round to 0 and is
    // raised to 1.
    EXPECT_EQ(AlevCemberi::TikHasari(0.6f, 9), 5);
    EXPECT_EQ(AlevCemberi::TikHasari(0.1f, 9), 1);
    EXPECT_EQ(AlevCemberi::TikHasari(0.05f, 9), 1);
}
