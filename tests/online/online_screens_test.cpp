/*
 * Checks the version lock, one row of the score table and the main menu's corner leaderboard. The
 * board's tests set the service settings first and then call Start, since the board begins to
 * fetch once it is created. Its group's alpha and touch blocking show whether a list has come.
 */
#include "online/menu_lider_tablosu.h"
#include "online/skor_satiri.h"
#include "online/surum_kilidi.h"
#include "platform/services/leaderboard/score_store.h"
#include "platform/ui/inspection.h"
#include "shell/main_menu_controller.h"
#include "support/services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace {

/// The main menu's panel, with the corner leaderboard in it.
class MenuBoard : public testing::Test {
protected:
    // Builds just enough of the menu for the board to attach to, and returns the board's group,
    // which exists after one frame.
    Ref<UiGroup> Start()
    {
        const Ref<MainMenuController> menu = Object::create("Menu")->add<MainMenuController>();
        menu->anaPanel = ui::node(ui::overlay("Canvas", 0), "AnaPanel").stretch();
        Object::create("LiderTablosu")->add<MenuLiderTablosu>();
        runFrames();
        return findObject("SonsuzKose")->get<UiGroup>();
    }

    TemporaryFolder folder;
};

}  // namespace

TEST(SurumKilidi, VersionsCompareByTheirNumbersAndNonsenseNeverLocks)
{
    // Spaces are trimmed and parts compare as numbers, so 1.10 is newer than 1.9. A missing part
    // is older than a zero: 1.5 is locked by 1.5.0. A minimum that is a single number, holds a
    // letter or is empty locks nobody.
    const struct {
        const char* own;
        const char* minimum;
        bool locks;
    } cases[] = {
        {"1.4.2", " 1.5 ", true}, {"1.5", "1.5.0", true}, {"1.5.0", "1.5", false},
        {"1.10", "1.9", false},   {"1.0", "1.0", false},  {"1.0", "2", false},
        {"1.0", "2.x", false},    {"1.0", "", false},
    };
    for (const auto& [own, minimum, locks] : cases)
        EXPECT_EQ(SurumKilidi::DahaEski(own, minimum), locks) << own << " against " << minimum;
}

TEST(SkorSatiri, AStrangersNameIsNeverReadAsMarkup)
{
    const SkorSatiri row = SkorSatiri::Kur(ui::overlay("Table", 0), {}, 20, 10);
    row.Yaz(0, {.uid = "other", .ad = "<size=99>X</size>"}, colors::white);
    // Had the tags been parsed, the plain text would be "X" alone.
    EXPECT_EQ(row.ad->plainText(), "<size=99>X</size>");
}

TEST_F(MenuBoard, FadesInOnRealTimeOnceTheListHasCome)
{
    // The temporary store closes at the end of this line, before the game opens the same file.
    services::ScoreStore(folder / "scores.db").write({"rival", "Ada", 412, 2});
    services::settings().dataFolder = folder.path();
    // Game time stands still, as under a pause, so a fade on scaled time would never advance.
    clocks::setScale(0);
    const Ref<UiGroup> panel = Start();
    ASSERT_TRUE(runUntil([&] { return panel->alpha > 0; }));
    EXPECT_TRUE(panel->blocksTouches);
    EXPECT_THAT(ui::visibleTexts(), testing::IsSupersetOf({"1", "Ada", "2", "412"}));

    runSeconds(0.2f);
    EXPECT_LT(panel->alpha, 1);
    runSeconds(0.1f);
    EXPECT_EQ(panel->alpha, 1);
}

TEST_F(MenuBoard, StaysUnseenAndLetsTouchesThroughWithoutAList)
{
    services::settings().serverUrl = "not an address";
    const Ref<UiGroup> panel = Start();
    // Well past the 0.3 seconds in which the fade above completes.
    runSeconds(1);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_FALSE(panel->blocksTouches);
}
