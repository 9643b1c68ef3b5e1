/*
 * Checks the arithmetic beneath an endless run: stat channels, balance formulas, combat events,
 * difficulty tiers and tallies. Most tests call the functions directly and need no scene; two load
 * an empty one to show that the stats are reset with it. The channels, listeners and stored tiers
 * are shared state, so the order of calls within a test often matters. Where a result is random,
 * it is drawn many times and compared within a tolerance.
 */
#include "endless/core/sonsuz_stat.h"

#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/expected_errors.h"
#include "support/frames.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using SonsuzStat::Kanal;

TEST(RunStats, SumsThenMultipliesAndReplacesNamedFactors)
{
    // Additions come first and factors after: (1 + 1) * 2 = 4.
    SonsuzStat::Ekle(Kanal::Hasar, 1);
    SonsuzStat::Carp(Kanal::Hasar, 2);
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 4);
    // Setting a name again replaces its factor, so the result is 4 * 1.5 = 6 and not 4 * 1.3 *
    // 1.5. Removing the name leaves the unnamed factor of 2 in place.
    SonsuzStat::Ayarla(Kanal::Hasar, "ocak", 1.3f);
    SonsuzStat::Ayarla(Kanal::Hasar, "ocak", 1.5f);
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 6);
    SonsuzStat::Kaldir(Kanal::Hasar, "ocak");
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 4);
}

TEST(RunStats, CapsHoldAndAreReported)
{
    EXPECT_FALSE(SonsuzStat::TavandaMi(Kanal::Hasar));
    // 1 + 30 would be 31 and is held at 22. Automatic damage reads the same channel but has a
    // lower cap of its own, 16.
    SonsuzStat::Ekle(Kanal::Hasar, 30);
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 22);
    EXPECT_TRUE(SonsuzStat::TavandaMi(Kanal::Hasar));
    EXPECT_FLOAT_EQ(SonsuzStat::OtoHasar(), 16);
    // A negative factor would turn the rate below zero; the floor of 0.25 catches it.
    SonsuzStat::Carp(Kanal::AtisHizi, -1);
    EXPECT_FLOAT_EQ(SonsuzStat::AtisHizi(), 0.25f);
    // An infinite addition must not get through to the damage: the value read stays at 1.9.
    SonsuzStat::Ekle(Kanal::KritikHasar, infinity);
    EXPECT_FLOAT_EQ(SonsuzStat::KritikHasar(), 1.9f);
}

TEST(RunStats, ReductionsTogetherRemoveAtMostThreeQuarters)
{
    // 0.6 * (1 - 0.5) = 0.3 is still above the floor. With 0.75 taken off, 0.6 * 0.25 would be
    // 0.15, so the result is held at 0.25.
    SonsuzStat::Ekle(Kanal::HasarAzaltma, 0.5f);
    EXPECT_NEAR(SonsuzStat::AlinanHasarCarpani(0.6f), 0.3f, 1e-6);
    SonsuzStat::Ekle(Kanal::HasarAzaltma, 0.25f);
    EXPECT_NEAR(SonsuzStat::AlinanHasarCarpani(0.6f), 0.25f, 1e-6);
}

TEST(RunStats, NothingOutlivesASceneLoad)
{
    SonsuzStat::Kur();
    SonsuzTetik::Kur();
    SonsuzStat::Ekle(Kanal::Hasar, 1);
    // Subscribed without an owning object, so no object's end can remove it; the scene load has
    // to.
    SonsuzTetik::Doldurma.subscribe([] {});
    scenes::add("Empty", [] {});
    scenes::load("Empty");
    runFrames();
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1);
    EXPECT_FALSE(SonsuzTetik::Doldurma.hasListeners());
}

// Written by a scene's code where no start-up hook has bound the stats, as in a host that starts
// no game, they still go with the scene.
TEST(RunStats, WhatASceneWroteGoesWithItEvenWithNoStartUpHook)
{
    // The starting value is read and not assumed, as the test is about returning to it.
    const float base = SonsuzStat::AlinanHasar();
    SonsuzStat::Carp(Kanal::AlinanHasar, 1.2f);
    ASSERT_FLOAT_EQ(SonsuzStat::AlinanHasar(), base * 1.2f);
    addTestScene("Empty", [] {});
    scenes::load("Empty");
    runFrames();
    EXPECT_FLOAT_EQ(SonsuzStat::AlinanHasar(), base);
}

TEST(RunBalance, CriticalChanceAboveOneAddsTiers)
{
    EXPECT_FLOAT_EQ(SonsuzDenge::KritikCarpani(0, 1.9f), 1);
    // 1.9 * (1 + 3 * 0.55) = 5.035, so the result matches three extra tiers although a chance of 9
    // would reach further.
    EXPECT_FLOAT_EQ(SonsuzDenge::KritikCarpani(9, 1.9f), 5.035f);
    std::map<int, int> rolls;
    for (int i = 0; i < 1000; ++i) {
        // Ten times the factor, rounded, gives a whole number to count by. A chance of 1.5 is a
        // sure critical of 20 that half the time becomes 31, and a chance of 0.2 gives 50 or a
        // plain 10.
        ++rolls[roundToInt(10 * SonsuzDenge::KritikCarpani(1.5f, 2))];
        ++rolls[roundToInt(10 * SonsuzDenge::KritikCarpani(0.2f, 5))];
    }
    // Must come before the lookups below, since indexing the map adds a missing key.
    EXPECT_EQ(rolls.size(), 4U);
    EXPECT_NEAR(rolls[20], 500, 60);
    EXPECT_NEAR(rolls[31], 500, 60);
    EXPECT_NEAR(rolls[50], 200, 50);
}

TEST(RunBalance, PricesAndSoftCapsLevelOff)
{
    EXPECT_EQ(SonsuzDenge::KasaFiyati(2, 10), 520);
    EXPECT_EQ(SonsuzDenge::KasaFiyati(9, 500), 20'000);
    EXPECT_FLOAT_EQ(SonsuzDenge::ElitZorlukCarpani(12), 12);
    // 12 passes unchanged and 52 becomes 32, as if what lies above 12 were halved: 12 + 40 / 2.
    EXPECT_FLOAT_EQ(SonsuzDenge::ElitZorlukCarpani(52), 32);
    EXPECT_FLOAT_EQ(SonsuzDenge::Isinma(3, 0.88f), 0.94f);
    EXPECT_FLOAT_EQ(SonsuzDenge::SurekliIyilesmeTavani(100, 2), 4.5f);
    EXPECT_FLOAT_EQ(SonsuzDenge::SurekliIyilesmeTavani(1000, 1), 12);
}

TEST(RunBalance, LevelTenTakes609Experience)
{
    const Ref<SonsuzSeviye> level = Object::create("Level")->add<SonsuzSeviye>();
    int total = 0;
    // Starts at 2 because a run begins at level 1, which costs nothing.
    for (int target = 2; target <= 10; ++target)
        total += level->GerekenXP(target);
    EXPECT_EQ(total, 609);
}

TEST(RunBalance, AGemsMultiplierOnlyEverAddsAndRoundsHalvesToEven)
{
    const Ref<SonsuzSeviye> level = Object::create("Level")->add<SonsuzSeviye>();
    const struct {
        float factor;
        int gem;
        int gained;
    } cases[] = {{1.5f, 1, 2}, {1.25f, 2, 2}, {1.75f, 2, 4}, {0.5f, 3, 3}, {1.1f, 0, 1}};
    for (const auto& [factor, gem, gained] : cases) {
        SonsuzLanetUI::XPCarpan = factor;
        level->xp = 0;
        level->ElmasEkle(gem);
        EXPECT_EQ(level->xp, gained) << factor << " x " << gem;
    }
    // The factor is global, so it is set back to neutral for the tests that follow.
    SonsuzLanetUI::XPCarpan = 1;
}

TEST(RunBalance, OneGemRaisesAtMostTwentyLevelsAndTheRestWaits)
{
    const Ref<SonsuzSeviye> level = Object::create("Level")->add<SonsuzSeviye>();
    // Level 1 plus the twenty allowed makes 21, with one card for each. The experience left over
    // is more than the next level needs, so the bar reads full.
    level->ElmasEkle(1'000'000);
    EXPECT_EQ(level->seviye, 21);
    EXPECT_EQ(level->bekleyenKart, 20);
    EXPECT_FLOAT_EQ(level->Oran(), 1);
    // An empty gem is enough to work off twenty more levels from what was waiting.
    level->ElmasEkle(0);
    EXPECT_EQ(level->seviye, 41);
}

TEST(RunHub, KillsNestOnlyOneLevelDeep)
{
    const Ref<Object> listener = Object::create("Listener");
    int heard = 0;
    // The listener raises the event it is listening to, which would never end without a depth
    // limit. One nested raise is let through, so each outer kill is heard twice. The second outer
    // kill shows that the depth was counted back down.
    SonsuzTetik::Oldurme.subscribe(listener, [&](Vec3 where, bool) {
        ++heard;
        SonsuzTetik::DusmanOldu(where, false);
    });
    SonsuzTetik::DusmanOldu(Vec3(0), false);
    SonsuzTetik::DusmanOldu(Vec3(0), false);
    EXPECT_EQ(heard, 4);
}

TEST(RunHub, AFailingListenerEndsItsRaiseButNotTheCombat)
{
    const ExpectedErrors errors;
    const Ref<Object> listener = Object::create("Listener");
    std::vector<std::string> heard;
    SonsuzTetik::Oldurme.subscribe(listener, [&](Vec3, bool) {
        heard.emplace_back("first");
        throw std::runtime_error("broken effect");
    });
    SonsuzTetik::Oldurme.subscribe(listener, [&](Vec3, bool) { heard.emplace_back("second"); });
    SonsuzTetik::DusmanOldu(Vec3(0), false);
    SonsuzTetik::DusmanOldu(Vec3(0), false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}))
        << "the raise stops at the failure, and the depth guard is released";
    EXPECT_EQ(errors.count(), 2) << "each failure is logged";
}

TEST(RunHub, TheQuietSpellIsAnnouncedOnceUntilTheNextDamage)
{
    const Ref<Object> listener = Object::create("Listener");
    int heard = 0;
    SonsuzTetik::HasarsizPencere.subscribe(listener, [&] { ++heard; });
    // Lets time pass, then asks whether a quiet second has gone by. It returns the running total,
    // so an unchanged number means that nothing new was announced.
    const auto heardAfter = [&](float duration) {
        runSeconds(duration);
        SonsuzTetik::HasarsizKontrol(1);
        return heard;
    };
    EXPECT_EQ(heardAfter(1.1f), 1);
    EXPECT_EQ(heardAfter(1.1f), 1);
    // Damage starts the wait again: after 0.6 seconds it is too early, after 1.2 the spell is
    // announced.
    SonsuzTetik::OyuncuHasarAldi(5, 0.9f);
    EXPECT_EQ(heardAfter(0.6f), 1);
    EXPECT_EQ(heardAfter(0.6f), 2);
}

TEST(RunTiers, OnlyARunOnTheHighestOpenTierUnlocksTheNext)
{
    // The rows build on each other and must keep their order. Tier 2 is asked for while only 0 is
    // open, so 0 is played and opens 1; replaying 0 opens nothing; the third run plays 1 and opens
    // 2, after which nothing is left to open.
    for (const auto [chosen, played, unlocks] :
         {std::tuple{2, 0, true}, {0, 0, false}, {2, 1, true}, {2, 2, false}}) {
        SonsuzKat::SetSecili(chosen);
        SonsuzKat::KosuBasla();
        EXPECT_EQ(SonsuzKat::Aktif(), played);
        EXPECT_EQ(SonsuzKat::HedefeUlasildi(), unlocks);
    }
    // A stored number beyond the last tier is read as the last one.
    prefs::setInt("ZIVO_KAT_ACIK", 7);
    EXPECT_EQ(SonsuzKat::AcikKat(), 2);
}

TEST(RunTiers, EachTierChangesTheSpawnsAltarsAndGoldButNotTheEnemies)
{
    struct Tier {
        float spawnRate;
        int extraCap;
        int altars;
        float gold;
    };
    const std::array tiers{Tier{1, 0, 10, 1}, Tier{1.25f, 10, 8, 1.2f}, Tier{1.5f, 20, 6, 1.4f}};
    // Opens all three tiers first, as a choice above the highest open one would be played on a
    // lower tier.
    prefs::setInt("ZIVO_KAT_ACIK", 2);
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        SonsuzKat::SetSecili(tier);
        SonsuzKat::KosuBasla();
        EXPECT_FLOAT_EQ(SonsuzKat::SpawnHizCarpan(), tiers[tier].spawnRate);
        EXPECT_EQ(SonsuzKat::TavanEk(), tiers[tier].extraCap);
        EXPECT_EQ(SonsuzKat::SunakSayisi(), tiers[tier].altars);
        EXPECT_FLOAT_EQ(SonsuzKat::AltinCarpan(), tiers[tier].gold);
        EXPECT_THAT(SonsuzKat::Ad(tier), testing::EndsWith(std::to_string(tier + 1)));
        for (const float factor :
             {SonsuzKat::CanCarpan(), SonsuzKat::HasarCarpan(), SonsuzKat::HizCarpan()})
            EXPECT_EQ(factor, 1);
    }
    // Numbers outside the range take the name of the nearest tier.
    EXPECT_EQ(SonsuzKat::Ad(5), SonsuzKat::Ad(2));
    EXPECT_EQ(SonsuzKat::Ad(-1), SonsuzKat::Ad(0));
}

TEST(RunTallies, ClonesCountAsTheirTemplateAndTheCommonestComesFirst)
{
    // As a run starts.
    SonsuzIstatistik::Sifirla();
    // The single enemy is reported first, so the expected order can only come from the counts.
    // Every clone suffix is dropped, however many a name carries.
    for (const char* name : {"Kor", "Zombi(Clone)", "Zombi(Clone)(Clone)"})
        SonsuzIstatistik::DusmanOldu(Object::create(name));
    const std::vector<SonsuzIstatistik::DusmanSayimi> expected{{"Zombi", 2}, {"Kor", 1}};
    EXPECT_EQ(SonsuzIstatistik::SiraliDusmanlar(), expected);
}

TEST(RunTallies, NumbersAndTimesAreWrittenShort)
{
    EXPECT_EQ(SonsuzIstatistik::Kisa(999), "999");
    EXPECT_EQ(SonsuzIstatistik::Kisa(1500), "1.5K");
    EXPECT_EQ(SonsuzIstatistik::Kisa(2'500'000), "2.50M");
    EXPECT_EQ(SonsuzIstatistik::Kisa(3'000'000'000), "3.00B");
    // Part seconds are cut off, not rounded: 75.9 is shown as 01:15.
    EXPECT_EQ(SonsuzIstatistik::SureMetni(75.9f), "01:15");
}
