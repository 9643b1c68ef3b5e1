#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_mod.h"
#include "online/reklam_yoneticisi.h"
#include "platform/input/inject.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "support/driven_game.h"
#include "support/scripted_ads.h"
#include "tools/drive/screen_search.h"

namespace {

class WayOut : public DrivenGame {
protected:
    /// Two fingers down on two places, or twice on one, and lifted in the same frame.
    void liftTogether(std::string_view first, std::string_view second)
    {
        const std::optional<Vec2> a = findTapPoint(first);
        const std::optional<Vec2> b = findTapPoint(second);
        ASSERT_TRUE(a && b) << whyNotTappable(a ? second : first);
        inject::press(0, *a);
        inject::press(1, *b);
        driver().step();
        inject::release(0);
        inject::release(1);
        driver().step();
    }

    static int interstitialCount(std::string_view placement)
    {
        return prefs::getInt(fmt::format("ZIVO_Gecis_{}", placement));
    }
};

/// The first chapter, past its opening.
const std::string chapterStart = "load Level1_Vitrin\nwait 1\ntap Atla\nwait 1";
const std::string chapterDeath = chapterStart + "\nhurt 9999\nwait 6.5";
const std::string runSetUp = "load SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5";
/// The run begun and its first upgrade taken,
const std::string runBegun = runSetUp + "\ntap CONFIRM\nwait 1\ntouch 1 down 0.24 0.5\n"
                                        "touch 1 up 0.24 0.5\nwait 0.5\ntap OnaySeridi\nwait 3\n"
                                        "touch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\nwait 2";
/// and lost.
const std::string runDeath = runBegun + "\nhurt 9999\nwait 7";

}  // namespace

// A screen whose buttons load a scene takes the first finger lifted and no other: neither the
// second button's scene nor a second count towards an interstitial, which on a run's summary
// would show an ad over the run that the first began.
TEST_F(WayOut, AScreenThatLeavesTakesOnlyTheFirstOfTwoFingersLiftedTogether)
{
    driver();
    const std::string restart = Dil::T("YENİDEN BAŞLA");
    const std::string menu = Dil::T("ANA MENÜ");
    const struct {
        std::string_view screen;
        std::string reach;
        std::string first;
        std::string second;
        std::string_view scene;        ///< Where the first leads.
        std::string_view placement{};  ///< Of the interstitial that leaving may show.
    } cases[] = {
        {"the death screen", chapterDeath, restart, menu, "Level1_Vitrin", "kampanya_olum"},
        {"the death screen, twice", chapterDeath, menu, menu, "MainMenu", "kampanya_olum"},
        {"the run's summary", runDeath, "YenidenOyna", "AnaMenu", "SonsuzMod", "sonsuz_kosu"},
        {"the run's summary, twice", runDeath, "AnaMenu", "AnaMenu", "MainMenu", "sonsuz_kosu"},
        {"the pause panel", chapterStart + "\ntap DuraklatButonu", restart, menu, "Level1_Vitrin"},
        {"the mode select", "load MainMenu\nwait 0.5\ntap Oyna", "Kart_sonsuz/Buton",
         "Kart_hikaye/Buton", "SonsuzMod"},
    };
    for (const auto& way : cases) {
        SCOPED_TRACE(way.screen);
        run(way.reach);
        const Ref<Object> left = findObject("Player");
        const int shown = way.placement.empty() ? 0 : interstitialCount(way.placement);
        liftTogether(way.first, way.second);
        run("wait 0.5");
        EXPECT_EQ(scenes::currentName(), way.scene);
        EXPECT_FALSE(left) << "the scene was loaded anew";
        if (!way.placement.empty())
            EXPECT_EQ(interstitialCount(way.placement), shown + 1);
    }
}

// The run set-up starts the run on the map it shows: a map row tapped in the frame of the start
// does not change the stored choice under the run that has begun.
TEST_F(WayOut, TheRunSetUpsStartKeepsTheMapItStartedOn)
{
    options.prefs = {"ZIVO_H_COL=1"};
    run(runSetUp);
    const int map = SonsuzHaritaVeri::SeciliIndex();
    const std::string other = fmt::format("H{}", map == 0 ? 1 : 0);
    liftTogether("BaslaBtn", other);
    run("wait 0.5");
    EXPECT_EQ(SonsuzHaritaVeri::SeciliIndex(), map);
    EXPECT_FALSE(findObject("LanetEkrani"));
}

// The offer to double the run's gold holds its summary while the ad plays, so that play again,
// lifted with it, takes no way out and the doubled gold is paid when the ad ends. The ad here is
// drawn by its network, as on a phone, not by the game. Afterwards the screen can be left.
TEST_F(WayOut, TheRunSummarysAdHoldsTheScreenUntilTheAdEnds)
{
    run(runBegun);
    const Shared<ScriptedAds> network = std::make_shared<ScriptedAds>();
    destroyNow(ReklamYoneticisi::I()->object());
    Object::create("Ads")->add<ReklamYoneticisi>([&](auto& manager) { manager.ag = network; });
    SonsuzMod::Instance->ToplamKazanilanAltin = 400;
    run("hurt 9999\nwait 7");
    const Ref<Object> left = findObject("Player");
    const int purse = Altin::Miktar();
    const int shown = interstitialCount("sonsuz_kosu");

    liftTogether("AltinX2", "YenidenOyna");
    run("wait 1");
    ASSERT_TRUE(network->raise.closed) << "no ad is playing";
    EXPECT_TRUE(left) << "the scene was loaded during the ad";
    EXPECT_EQ(interstitialCount("sonsuz_kosu"), shown);
    network->raise.rewarded();
    network->raise.closed();
    run("wait 0.5");
    EXPECT_TRUE(left);
    EXPECT_EQ(Altin::Miktar(), purse + 400);

    run("tap YenidenOyna\nwait 0.5");
    EXPECT_EQ(scenes::currentName(), "SonsuzMod");
    EXPECT_FALSE(left) << "the scene was not loaded anew";
    EXPECT_EQ(interstitialCount("sonsuz_kosu"), shown + 1);
}
