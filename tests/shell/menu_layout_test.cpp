#include "feedback/ambient/menu_portal_yuruyus.h"
#include "platform/render/camera.h"
#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using MenuLayout = DrivenGame;

/// Each panel of the main menu as a player opens it, and the check that no text on it is cut,
/// leaves the screen or its panel, or runs into another text, nor a handle of the layout editor
/// covers its aim mark.
std::string tourOfPanels()
{
    constexpr const char* tidy = "expect textFaults == []\n";
    return fmt::format("wait 1.5\n{0}"
                       "tap {1}\n{0}"
                       "tap {2}\nwait 0.5\n{0}"
                       "tap {3}\n"
                       "tap BolumSec\n{0}tap Geri\n"
                       "tap Oyna\n{0}tap {4}\n"
                       "tap Ayarlar\n{0}"
                       "tap KontrolYerlesimi\n{0}tap Endless\n{0}tap Cancel\n"
                       "tap GoruntuAyarlariButonu\n{0}tap Icerik/Geri\n"
                       "tap Geri\n"
                       "tap Magaza\n{0}"
                       "tap Sekme_{5}\n{0}"
                       "tap Sekme_{6}\n{0}"
                       "tap Kapat\n",
                       tidy, Dil::T("DÜNYA SIRALAMASI"), Dil::T("İPTAL"), Dil::T("KAPAT"),
                       Dil::T("GERİ"), Dil::T("GÖREVLER"), Dil::T("SONSUZ MOD"));
}

/// A chapter's own screens: its opening, the HUD in play, the pause menu, the settings over it,
/// and death.
std::string tourOfAChapter()
{
    constexpr const char* tidy = "expect textFaults == []\n";
    return fmt::format("load Level1_Vitrin\nwait 1.2\ntap Atla\nwait 2\n{0}"
                       "tap DuraklatButonu\nwait 0.3\n{0}"
                       "tap Btn_{1}\nwait 0.3\n{0}"
                       "tap AyarPanel/Kapat\ntap Btn_{2}\n"
                       "hurt 9999\nwait 6.5\nexpect text {3}\n{0}",
                       tidy, Dil::T("AYARLAR"), Dil::T("DEVAM ET"), Dil::T("ÖLDÜN"));
}

struct ScreenSize {
    int width;
    int height;
};

constexpr ScreenSize sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768},
                                {800, 480},  {320, 240},   {720, 1280}};

TEST_F(MenuLayout, AChaptersPauseSettingsAndDeathAreTidyInEveryLanguageAndShape)
{
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfAChapter()));
        }
    }
}

TEST_F(MenuLayout, EveryPanelIsTidyInEveryLanguageFromFourThirdsToATallPhone)
{
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload MainMenu\n", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfPanels()));
        }
    }
}

/// The menu's hero walks into the portal on the right of the view: a window narrower than the
/// narrowest landscape keeps that side in view, where the hero and the portal stood mostly off the
/// right edge of a tall one.
TEST_F(MenuLayout, TheHeroAndThePortalStandInTheMenusViewOnEveryShapeOfWindow)
{
    const Vec3 across{1.65f, 0, 0};  // The portal's radius.
    for (const auto& size : {ScreenSize{1280, 720},
                             {1024, 768},
                             {1080, 1080},
                             {720, 1280},
                             {1080, 2400},
                             {480, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        run(fmt::format("resize {} {}\nload MainMenu\nwait 0.5", size.width, size.height));
        const Ref<Object> hero = findObject("Yuruyus")->get<MenuPortalYuruyus>()->adam;
        ASSERT_TRUE(hero);
        const Vec3 portal = findObject("Portal")->position();
        for (int moment = 0; moment < 6; ++moment) {
            run("wait 1");
            const Ref<Camera> camera = Camera::main();
            std::vector<Vec3> seen = {portal - across, portal + across};
            if (hero->isActive())
                seen.insert(seen.end(), {hero->position(), hero->position() + Vec3(0, 1.8f, 0)});
            for (const Vec3& point : seen) {
                const Vec3 place = camera->worldToViewport(point);
                EXPECT_GT(place.x, 0);
                EXPECT_LT(place.x, 1);
                EXPECT_GT(place.y, 0);
                EXPECT_LT(place.y, 1);
            }
        }
    }
}

}  // namespace
