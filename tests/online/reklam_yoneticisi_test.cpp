/*
 * Checks rewarded ads and interstitials: who is paid, when play continues, and that sound and time
 * come back afterwards. Tests that call startScripted drive a scripted network by raising its
 * callbacks by hand; the others meet the card that the game draws itself. Every request must be
 * answered exactly once, whether its ad is shown, refused, closed early or throws.
 */
#include "online/reklam_yoneticisi.h"

#include "online/analitik.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspection.h"
#include "shell/zaman_yonetici.h"
#include "support/fresh_process.h"
#include "support/scripted_ads.h"
#include "support/services.h"
#include "support/touches.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdManager : public testing::Test {
protected:
    void startScripted()
    {
        services::settings().interstitialAdUnit = "between";
        // The network is handed over while the component is being added, before its first frame.
        Object::create("Ads")->add<ReklamYoneticisi>([&](auto& manager) { manager.ag = ads; });
        runFrames(3);
    }

    void playRewarded()
    {
        ReklamYoneticisi::Oynat("dirilme", [this](bool earned) { results.push_back(earned); });
    }

    /// Returns whether an ad was shown, after closing it.
    bool requestInterstitial(const std::string& place, int period)
    {
        int continued = 0;
        ReklamYoneticisi::GecisGoster(place, period, [&] { ++continued; });
        // The continuation runs at once when no ad is shown, so one that has not run yet means an
        // ad is up and must be closed. Either way it has run exactly once in the end.
        const bool shown = continued == 0;
        if (shown)
            ads->raise.closed();
        runFrames(3);
        EXPECT_EQ(continued, 1);
        return shown;
    }

    // Shared with the manager, so a test can change its answers and raise its callbacks during an
    // ad.
    Shared<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::vector<bool> results;
};

}  // namespace

TEST_F(AdManager, TheCardPaysAfterThreeSecondsAndRestoresSoundAndTime)
{
    const auto& events = RecordedAnalytics::install().events;
    Analitik::Baslat();
    audio::setListenerVolume(0.7f);
    ZamanYonetici::Durdur("kart", true);
    playRewarded();
    runSeconds(2.9f);
    EXPECT_THAT(ui::visibleTexts(), Contains("1"));
    EXPECT_TRUE(audio::isListenerPaused());
    EXPECT_EQ(audio::listenerVolume(), 0);
    EXPECT_THAT(results, IsEmpty());

    // Something sets the time scale during the ad. At its end the scale is 0 again, because the
    // "kart" standstill still holds.
    clocks::setScale(1);
    runSeconds(0.3f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());
    EXPECT_EQ(clocks::scale(), 0);
    EXPECT_EQ(audio::listenerVolume(), 0.7f);
    EXPECT_FALSE(audio::isListenerPaused());
    EXPECT_THAT(events, ElementsAre(RecordedAnalytics::Entry{
                            "reklam_sonuc", {{"yer", "dirilme"}, {"basarili", 1}}}));
}

TEST_F(AdManager, AStandstillThatEndedDuringAnAdIsNotPutBack)
{
    startScripted();
    ZamanYonetici::Durdur("kart", true);
    playRewarded();
    runSeconds(1);
    // The screen that froze the game closed meanwhile, or a scene was loaded.
    ZamanYonetici::Durdur("kart", false);
    ads->raise.rewarded();
    ads->raise.closed();
    runFrames(3);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(clocks::scale(), 1);

    // The same for an interstitial: the standstill is lifted between show and close, so the 0
    // found at the start must not return.
    ZamanYonetici::Durdur("bolumsonu", true);
    int continued = 0;
    ReklamYoneticisi::GecisGoster("bolum_sonu", 1, [&] { ++continued; });
    ZamanYonetici::Durdur("bolumsonu", false);
    ads->raise.closed();
    runFrames(3);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(clocks::scale(), 1);
}

TEST_F(AdManager, ClosingTheCardEarlyPaysNothingAndNoInterstitialInterruptsByDefault)
{
    playRewarded();
    runSeconds(1);
    tap(findObject("ReklamKapat"));
    // Runs past the card's three seconds, so a payment still to come would show as a second
    // result.
    runSeconds(4);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(requestInterstitial("bolum_sonu", 1));
}

TEST_F(AdManager, ALateRewardFromAnotherThreadCountsOnceAndASecondRequestIsRefused)
{
    startScripted();
    playRewarded();
    playRewarded();
    // The second request is refused on the spot while the first is still open.
    EXPECT_THAT(results, ElementsAre(false));
    // Closed before the reward, which a network may report late: 1.9 seconds afterwards it still
    // counts. The three seconds that follow would reveal a second answer.
    ads->raise.closed();
    runSeconds(1.9f);
    std::thread(ads->raise.rewarded).join();
    runSeconds(3);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdManager, TheCurtainGivesUpAfterSixSecondsAndLoadingIsRetried)
{
    ads->hasAds = false;
    startScripted();
    playRewarded();
    runSeconds(5.9f);
    EXPECT_TRUE(findObject("ReklamYukleniyor"));
    runSeconds(0.2f);
    EXPECT_FALSE(findObject("ReklamYukleniyor"));
    EXPECT_THAT(results, ElementsAre(false));

    ads->hasAds = true;
    // No new request is made; the manager loads again by itself.
    runSeconds(2.1f);
    EXPECT_TRUE(ReklamYoneticisi::I()->Hazir());
}

TEST_F(AdManager, InterstitialsKeepTheirPeriodAndTheirSpacing)
{
    // The spacing counts from the last interstitial of the launch.
    inAFreshProcess([&] {
        startScripted();
        // The count starts at 1 and period 2 shows on even counts. 2 shows, 3 does not, and 4 is
        // refused as too soon but still counted. After the wait, 5 is odd and 6 shows.
        prefs::setInt("ZIVO_Gecis_sonsuz_kosu", 1);
        EXPECT_TRUE(requestInterstitial("sonsuz_kosu", 2));
        EXPECT_FALSE(requestInterstitial("sonsuz_kosu", 2));
        EXPECT_FALSE(requestInterstitial("sonsuz_kosu", 2));
        // A period of 0 shows even straight after another interstitial.
        EXPECT_TRUE(requestInterstitial("bolum_sonu", 0));
        runSeconds(121);
        EXPECT_FALSE(requestInterstitial("sonsuz_kosu", 2));
        EXPECT_TRUE(requestInterstitial("sonsuz_kosu", 2));
        // Play time is stored in steps, so the 121 seconds and a few frames read as 120.
        EXPECT_NEAR(prefs::getFloat("ZIVO_ToplamOyunSn"), 120, 0.2f);
    });
}

TEST_F(AdManager, AThrowingContinuationRunsOnce)
{
    int runs = 0;
    ReklamYoneticisi::GecisGoster("bolum_sonu", 1, [&] {
        ++runs;
        // The exception must neither escape GecisGoster nor make it call the continuation again.
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(runs, 1);
}

TEST_F(AdManager, AThrowingShowLeavesTheGameAudibleAndLaterAdsPossible)
{
    startScripted();
    ads->showThrows = true;
    EXPECT_FALSE(requestInterstitial("bolum_sonu", 1));
    playRewarded();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(audio::isListenerPaused());

    ads->showThrows = false;
    // Refused if the failed shows had left the manager believing an ad was still open.
    EXPECT_TRUE(requestInterstitial("bolum_sonu", 1));
}
