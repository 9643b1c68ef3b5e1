/*
 * Pins down what worn rings do to a run: the stat channels they multiply, the limits on number and
 * level, and their effects on damage, armour and shown text. A test gives rings by id, lets hits
 * or time pass where needed, and reads SonsuzStat, SonsuzYuzuk or the player's health. The
 * language is shared state, so the tests that change it end in Turkish.
 */
#include "endless/core/sonsuz_yuzuk.h"

#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_kasa_odul.h"
#include "shell/dil.h"
#include "support/item_run.h"

#include <cmath>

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
        // Two of these rings act on the XP channel, so the last one must be off before the next is
        // read. At level two kiyamet gives 1.1 x 1.1 = 1.21, not 1.2.
        dropEverything();
        give(id, 2);
        EXPECT_NEAR(SonsuzStat::Al(channel), factor * factor, 1e-4) << id;
    }
}

TEST_F(Rings, FourAreWornAndEachStopsAtLevelFive)
{
    for (const char* id : {"kiyamet", "keskinlik", "kan_yuzugu", "kaos_yuzugu", "xp_yuzugu"})
        give(id);
    // Kiyamet already has one level; of these nine only four count. The fifth ring above found
    // four others worn.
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
    // This second hit starts the wait for peace anew: four seconds after it only a quarter of 60
    // is back, which is 15.
    SonsuzTetik::OyuncuHasarAldi(1, 1);
    runSeconds(4);
    EXPECT_EQ(health->currentArmor, 15);
    runSeconds(3);
    EXPECT_EQ(health->currentArmor, 60);
}

TEST_F(Rings, ChaosRaisesOneRandomChannelALevelAndListsThemInTheShownLanguage)
{
    constexpr Kanal drawn[] = {Kanal::Hasar,    Kanal::AtisHizi, Kanal::HareketHizi, Kanal::Alan,
                               Kanal::Miknatis, Kanal::OtoHasar, Kanal::Sans};
    Dil::SetKod(Dil::Turkce);
    give("kaos_yuzugu", 3);
    // Critical chance grows by adding 0.2 a level, the other channels by a factor of 1.22, hence
    // the logarithm: a channel at 1.22 x 1.22 times its base counts as two levels.
    float raised = std::round(SonsuzStat::HamAl(Kanal::KritikSans) / 0.2f);
    for (const Kanal channel : drawn)
        raised += std::round(std::log(SonsuzStat::HamAl(channel) / SonsuzDenge::Taban(channel)) /
                             std::log(1.22f));
    EXPECT_EQ(raised, 3);

    const auto history = [] {
        // Three entries after the last colon are joined by two plus signs.
        const std::string text = SonsuzYuzuk::Bul("kaos_yuzugu")->aciklama(3);
        return text.substr(text.rfind(": ") + 2);
    };
    const std::string turkish = history();
    EXPECT_EQ(std::ranges::count(turkish, '+'), 2) << turkish;
    Dil::SetKod(Dil::Ingilizce);
    const std::string english = history();
    Dil::SetKod(Dil::Turkce);
    EXPECT_NE(english, turkish);
    for (const std::string_view word : {"HIZI", "ÇEKİM", "ŞANS", "KRİTİK"})
        EXPECT_EQ(english.find(word), std::string::npos) << english;
}

TEST_F(Rings, ItemAndRingNamesFollowALanguageChosenLater)
{
    // Both are built before a language is set, so their names must be looked up at each call.
    const SonsuzYukseltmeler::Aday ringCard{.yuzuk = SonsuzYuzuk::Bul("kiyamet")};
    const SonsuzKasaOdul::Odul itemReward{.esya = SonsuzEsyaVeri::Bul("kesin_uc")};
    Dil::SetKod(Dil::Turkce);
    EXPECT_EQ(ringCard.Baslik(), "KIYAMET");
    EXPECT_EQ(itemReward.Ad(), "KESKİN UÇ");
    Dil::SetKod(Dil::Ingilizce);
    EXPECT_EQ(ringCard.Baslik(), "DOOM");
    EXPECT_EQ(itemReward.Ad(), "SHARP TIP");
    Dil::SetKod(Dil::Turkce);
}
