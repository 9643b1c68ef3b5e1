/*
 * Pauses the game for named reasons and reads the result from the shared clock scale and a counter
 * of changes.
 */
#include "shell/zaman_yonetici.h"

#include "platform/scene/scenes.h"
#include "support/frames.h"

#include <gtest/gtest.h>

using namespace ZamanYonetici;

TEST(PauseReasons, TimeStandsStillUntilTheLastIsReleased)
{
    const int before = Surum();
    Durdur("duraklat", true);
    Durdur("duraklat", true);
    Durdur("", true);
    Durdur("duraklat", false);
    EXPECT_EQ(clocks::scale(), 0);
    EXPECT_TRUE(Kilitli("genel"));
    Durdur("genel", false);
    EXPECT_EQ(clocks::scale(), 1);
    // The repeated "duraklat" counts for nothing and the empty name is held as "genel", so two
    // pauses and two releases make four.
    EXPECT_EQ(Surum(), before + 4);
}

TEST(PauseReasons, SlowMotionNeverUnpausesAndASceneLoadAlwaysDoes)
{
    Kur();
    scenes::add("Empty", [] {});
    Durdur("kart", true);
    AraDegerYaz(0.3f);
    EXPECT_EQ(clocks::scale(), 0);

    scenes::load("Empty");
    runFrames();
    EXPECT_FALSE(Durgun());
    EXPECT_EQ(clocks::scale(), 1);
}
