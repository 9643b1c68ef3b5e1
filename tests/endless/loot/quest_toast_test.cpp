#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_rect.h"
#include "support/driven_game.h"

namespace {

bool isUnder(const Object* object, const Object& root)
{
    for (; object; object = object->parent().get()) {
        if (object == &root)
            return true;
    }
    return false;
}

/// A reward claimed in the shop's quest panel, and the shop turned to its powers: at every window
/// shape the toast finds a place in its corner's column that hides none of that screen's buttons.
/// Above the powers' rows of buttons it once covered a price button for all its seconds.
class ClaimToast : public DrivenGame {
protected:
    void SetUp() override
    {
        // A reward waits for each window shape.
        for (const char* quest : {"gr_kalkan", "gr_aura", "gr_balta", "gr_ok"})
            options.prefs.push_back(fmt::format("ZIVO_GOREV_BEKLEYEN_{}=1", quest));
    }
};

/// The names of the controls of the screen in front that a shown toast covers.
std::vector<std::string> coveredControls()
{
    std::vector<std::string> covered;
    const Ref<Object> toast = findObject("BildirimToast");
    if (!toast || toast->get<UiGroup>()->alpha <= 0)
        return covered;
    const Rect card = toast->get<UiRect>()->screenBounds();
    for (const ui::SeenArea& area : ui::seenAreasInFront()) {
        if (area.control && !isUnder(area.object, *toast) && area.bounds.overlaps(card))
            covered.push_back(area.object->name);
    }
    return covered;
}

TEST_F(ClaimToast, HidesNoButtonOfTheShopAtAnyWindowShape)
{
    for (const char* size : {"1280 720", "1024 768", "720 1280", "2400 1080"}) {
        run(fmt::format("load MainMenu\nresize {}\ntap Magaza\ntap Sekme_QUESTS\ntap CLAIM", size));
        for (const char* tab : {"Sekme_QUESTS", "Sekme_ENDLESS MODE"}) {
            run(fmt::format("tap {}\nwait 0.6", tab));
            ASSERT_TRUE(findObject("BildirimToast")) << size << ", " << tab;
            EXPECT_THAT(coveredControls(), testing::IsEmpty()) << size << ", " << tab;
        }
    }
}

/// A card that steps aside for the buttons of a page just opened, or of the menu under a page just
/// closed, is at its new place in the first frame that shows them: it is never drawn over them at
/// its old one.
TEST_F(ClaimToast, StepsAsideInTheFrameThatAPageOpens)
{
    for (const char* size : {"1280 720", "1024 768", "720 1280", "2400 1080"}) {
        run(fmt::format("load MainMenu\nresize {}\ntap Magaza\ntap Sekme_QUESTS\ntap CLAIM", size));
        for (const char* tab : {"Sekme_ENDLESS MODE", "Sekme_QUESTS", "Sekme_WEAPONS"}) {
            run(fmt::format("tap {}", tab));
            for (int frame = 0; frame < 20; ++frame) {
                EXPECT_THAT(coveredControls(), testing::IsEmpty())
                    << size << ", " << tab << ", frame " << frame;
                run("wait 0.016");
            }
        }
        run("tap Sekme_QUESTS\nwait 0.6\ntap Kapat");
        EXPECT_THAT(coveredControls(), testing::IsEmpty()) << size << ", the menu";
    }
}

}  // namespace
