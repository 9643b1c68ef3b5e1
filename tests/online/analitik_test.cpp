/*
 * Checks the online gate, the analytics queue behind it and the text that shares a run. The gate
 * answers only once frames have run, so events are raised on both sides of runFrames.
 */
#include "online/analitik.h"

#include "online/cevrimici_baslat.h"
#include "online/sonsuz_paylasim.h"
#include "shell/dil.h"
#include "support/services.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(OnlineGate, AnswersWaitersInOrderAndLatecomersAtOnce)
{
    std::string order;
    CevrimiciBaslat::Hazir([&](bool usable) {
        order += usable ? "a" : "?";
        // Asked while the gate is answering, so b is answered on the spot and lands before c,
        // which had queued earlier.
        CevrimiciBaslat::Hazir([&](bool) { order += "b"; });
    });
    CevrimiciBaslat::Hazir([&](bool) { order += "c"; });
    EXPECT_EQ(order, "");
    runFrames(3);
    EXPECT_EQ(order, "abc");
}

TEST(Analytics, QueuesSixtyFourEventsUntilTheGateOpens)
{
    const auto& events = RecordedAnalytics::install().events;
    Analitik::Baslat();
    for (int i = 0; i < 70; ++i)
        Analitik::Olay(std::to_string(i));
    EXPECT_TRUE(events.empty());

    runFrames();
    // Arguments pair up as name and value. A name that is no text becomes p and the pair's index:
    // 7 gives p1, the null gives p4. An unsigned 3 arrives as text, and "odd", left without a
    // value, is dropped.
    Analitik::Olay("typed", "flag", true, 7, 0.5f, "text", std::string("x"), "size", 3u,
                   static_cast<const char*>(nullptr), static_cast<const char*>(nullptr), "odd");
    // The first 64 of the 70 are kept, "0" to "63", and "typed" follows them.
    ASSERT_EQ(events.size(), 65);
    EXPECT_EQ(events[63].name, "63");
    using Parameter = services::Analytics::Parameter;
    EXPECT_THAT(events[64].parameters,
                ElementsAre(Parameter{"flag", 1}, Parameter{"p1", 0.5}, Parameter{"text", "x"},
                            Parameter{"size", "3"}, Parameter{"p4", ""}));
}

TEST(Analytics, SendsNothingAfterAFailedGate)
{
    services::settings().serverUrl = "not an address";
    const auto& events = RecordedAnalytics::install().events;
    Analitik::Baslat();
    Analitik::Olay("before");
    runFrames();
    Analitik::Olay("after");
    EXPECT_TRUE(events.empty());
}

TEST(RunSharing, WritesTheRunInTheCurrentLanguage)
{
    Dil::SetKod(Dil::Ingilizce);
    EXPECT_EQ(SonsuzPaylasim::MetinOlustur(154, 23, 754.6f),
              "ZOOF, MIRVANE - ENDLESS MODE\n154 KILLS  ·  LEVEL 23  ·  12:34");
    // Seconds are cut, not rounded, and minutes run on past the hour.
    EXPECT_THAT(SonsuzPaylasim::MetinOlustur(1, 1, 59.99f), testing::EndsWith(" 00:59"));
    EXPECT_THAT(SonsuzPaylasim::MetinOlustur(1, 1, 6000), testing::EndsWith(" 100:00"));
}
