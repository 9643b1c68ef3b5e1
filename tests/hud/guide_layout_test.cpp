#include "endless/screens/sonsuz_tus_rehberi.h"
#include "hud/tus_rehberi.h"
#include "platform/host/screen.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_rect.h"
#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using GuideLayout = DrivenGame;

std::vector<Rect> balloonsShown()
{
    std::vector<Rect> balloons;
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        if (rect->object()->name == "Balon")
            balloons.push_back(rect->screenBounds());
    }
    return balloons;
}

/// The endless run's guide to its seven controls, from a 4:3 tablet to a tall phone: every balloon
/// whole, on the screen and clear of every other.
TEST_F(GuideLayout, TheRunsControlsGuideKeepsItsBalloonsApartOnEveryScreen)
{
    const struct {
        int width;
        int height;
    } sizes[] = {{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}};
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                            "tap {}\nwait 1\n"
                            "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                            "tap OnaySeridi\nwait 3",
                            size.width, size.height, Dil::T("ONAYLA")));
            if (!TusRehberi::Aktif)
                SonsuzTusRehberi::Goster();
            run("wait 1");
            ASSERT_TRUE(TusRehberi::Aktif);

            const std::vector<Rect> balloons = balloonsShown();
            EXPECT_EQ(balloons.size(), 7u);
            const Rect onScreen = Rect::between(Vec2(0), screen::size());
            for (size_t i = 0; i < balloons.size(); ++i) {
                EXPECT_TRUE(onScreen.contains(balloons[i].min()) &&
                            onScreen.contains(balloons[i].max()))
                    << "balloon " << i;
                for (size_t j = i + 1; j < balloons.size(); ++j)
                    EXPECT_FALSE(balloons[i].overlaps(balloons[j]))
                        << "balloons " << i << " and " << j;
            }
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
        }
    }
}

}  // namespace
