#include "endless/core/sonsuz_yuzuk.h"

#include "support/item_run.h"

using Rings = ItemRun;
using SonsuzStat::Kanal;

TEST_F(Rings, LevelsCompoundTheirFactor)
{
    constexpr struct {
        const char* id;
        Kanal channel;
        float factor;
    } cases[] = {
        {"kiyamet", Kanal::Hasar, 1.1f},          {"tetik_yuzugu", Kanal::AtisHizi, 1.11f},
        {"dev_yuzugu", Kanal::Alan, 1.2f},        {"surekli_ates", Kanal::OtoHasar, 1.12f},
        {"ugur_yuzugu", Kanal::Sans, 1.2f},       {"gumus_yuzugu", Kanal::Gumus, 1.28f},
        {"cekim_yuzugu", Kanal::Miknatis, 1.32f}, {"xp_yuzugu", Kanal::XP, 1.22f},
        {"lanetli_yuzuk", Kanal::XP, 1.3f},
    };
    for (const auto& [id, channel, factor] : cases) {
        dropEverything();
        give(id, 2);
        EXPECT_NEAR(SonsuzStat::Al(channel), factor * factor, 1e-4) << id;
    }
}

TEST_F(Rings, FourAreWornAndEachStopsAtLevelFive)
{
    for (const char* id : {"kiyamet", "keskinlik", "kan_yuzugu", "kaos_yuzugu", "xp_yuzugu"})
        give(id);
    give("kiyamet", 9);
    EXPECT_EQ(SonsuzYuzuk::Seviye("xp_yuzugu"), 0);
    EXPECT_EQ(SonsuzYuzuk::Seviye("kiyamet"), 5);
}

TEST_F(Rings, TheCurseRaisesTheDamageTaken)
{
    give("lanetli_yuzuk", 2);
    hurtPlayer(20);
    EXPECT_EQ(lost(health), 28);
}

TEST_F(Rings, ArmourRefillsAQuarterUnderFireAndWhollyInPeace)
{
    give("zirh_yuzugu", 2);
    SonsuzTetik::OyuncuHasarAldi(1, 1);
    runSeconds(5);
    SonsuzTetik::OyuncuHasarAldi(1, 1);
    runSeconds(4);
    EXPECT_EQ(health->currentArmor, 15);
    runSeconds(3);
    EXPECT_EQ(health->currentArmor, 60);
}
