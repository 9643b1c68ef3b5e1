#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using MenuLayout = DrivenGame;

/// Each panel of the main menu as a player opens it, and the check that no text on it is cut,
/// leaves the screen or its panel, or runs into another text.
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

constexpr ScreenSize sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {800, 480}, {320, 240}};

TEST_F(MenuLayout, AChaptersPauseSettingsAndDeathAreTidyInEveryLanguageAndShape)
{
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
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload MainMenu\n", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfPanels()));
        }
    }
}

}  // namespace
