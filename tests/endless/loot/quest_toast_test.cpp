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

TEST_F(ClaimToast, HidesNoButtonOfTheShopAtAnyWindowShape)
{
    for (const char* size : {"1280 720", "1024 768", "720 1280", "2400 1080"}) {
        run(fmt::format("load MainMenu\nresize {}\ntap Magaza\ntap Sekme_QUESTS\ntap CLAIM", size));
        for (const char* tab : {"Sekme_QUESTS", "Sekme_ENDLESS MODE"}) {
            run(fmt::format("tap {}\nwait 0.6", tab));
            const Ref<Object> toast = findObject("BildirimToast");
            ASSERT_TRUE(toast) << size << ", " << tab;
            const Rect card = toast->get<UiRect>()->screenBounds();
            for (const ui::SeenArea& area : ui::seenAreasInFront()) {
                if (area.control && !isUnder(area.object, *toast))
                    EXPECT_FALSE(area.bounds.overlaps(card))
                        << size << ", " << tab << ": " << area.object->name;
            }
        }
    }
}

}  // namespace
