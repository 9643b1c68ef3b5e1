#include "online/sonsuz_perf_ornek.h"

#include "online/analitik.h"
#include "platform/host/device.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_run.h"
#include "support/services.h"

#include <gmock/gmock.h>

using Parameter = services::Analytics::Parameter;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PerfSample : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        device::facts().model = std::string(40, 'm');
        Analitik::Baslat();
        runFrames(3);
        events = &RecordedAnalytics::install().events;
        Object::create("SonsuzPerfOrnek")->add<SonsuzPerfOrnek>();
    }

    /// Steps frames of 10, 11, 12 ... ms, so that each window's order is plain to see.
    static void stepRising(int count)
    {
        for (int i = 0; i < count; ++i)
            frame::step(0.010f + 0.001f * float(i));
    }

    /// The frame that finds the run clock at `minutes`: it is the window's last sample.
    void closeAt(float minutes, float frameSeconds = 0.010f)
    {
        run->Sure = minutes * 60;
        frame::step(frameSeconds);
    }

    std::vector<RecordedAnalytics::Entry> reports() const
    {
        std::vector<RecordedAnalytics::Entry> found;
        std::ranges::copy_if(*events, std::back_inserter(found),
                             [](const auto& event) { return event.name == "perf_ornek"; });
        return found;
    }

    const std::vector<RecordedAnalytics::Entry>* events = nullptr;
};

}  // namespace

TEST_F(PerfSample, ReportsEachWindowOfPlayOnceItHoldsThirtyFrames)
{
    ASSERT_FALSE(run->Bitti);
    ASSERT_GE(clocks::scale(), 0.5f);

    // A load hitch, however long, and the frames of a pause are left out of the window.
    stepRising(28);
    frame::step(0.5f);
    frame::step(2);
    ZamanYonetici::Durdur("test", true);
    stepRising(10);
    ZamanYonetici::Durdur("test", false);
    closeAt(3);
    EXPECT_THAT(reports(), IsEmpty());

    stepRising(29);
    closeAt(6, 0.001f);
    ASSERT_EQ(reports().size(), 1);
    // Thirty samples, 1 ms and 10 to 38 ms, average 23.2 ms; the percentile is the 29th smallest.
    EXPECT_THAT(reports().back().parameters,
                ElementsAre(Parameter{"dk", 6}, Parameter{"fps_ort", 43}, Parameter{"p95_ms", 37},
                            Parameter{"canli", 0}, Parameter{"kalite", GoruntuAyarlari::Kalite()},
                            Parameter{"ram_mb", 8192}, Parameter{"cihaz", std::string(36, 'm')},
                            Parameter{"gpu", "Offscreen"}));
}

TEST_F(PerfSample, ClosesTwoPassedThresholdsInTurnAndStopsAfterTwentyMinutes)
{
    stepRising(40);
    closeAt(15);
    // Minute 3's window closes at once; those of 6, 10 and 15 in the next frames, with one
    // sample each, which is too few to report.
    stepRising(40);
    closeAt(20);
    stepRising(40);
    closeAt(40);

    std::vector<Parameter> minutes;
    for (const RecordedAnalytics::Entry& event : reports())
        minutes.push_back(event.parameters.front());
    EXPECT_THAT(minutes, ElementsAre(Parameter{"dk", 3}, Parameter{"dk", 20}));
}
