// Each chapter finished where it stands, then its summary's continue, a return to the main menu as
// a player would make on the next launch, and the menu's continue: each lands on the chapter after.

#include "platform/storage/prefs.h"
#include "shell/game_manager.h"
#include "support/driven_game.h"

#include <gmock/gmock.h>

namespace {

struct Chapter {
    int level;
    const char* scene;
    /// What the summary's continue shows: a scene, or the first words of a text.
    const char* afterSummary;
    const char* continued;  ///< The scene that the menu's continue opens afterwards.
};

constexpr Chapter chapters[] = {
    {.level = 1,
     .scene = "Level1_Vitrin",
     .afterSummary = "scene == \"Level2\"",
     .continued = "Level2"},
    {.level = 2, .scene = "Level2", .afterSummary = "scene == \"Level3\"", .continued = "Level3"},
    {.level = 3, .scene = "Level3", .afterSummary = "scene == \"Level4\"", .continued = "Level4"},
    {.level = 4,
     .scene = "Level4",
     .afterSummary = "scene == \"Level5Giris\"",
     .continued = "Level5Giris"},
    {.level = 5,
     .scene = "Level5",
     .afterSummary = "text The king fell. The throne stood empty.",
     .continued = "Level6"},
    {.level = 6, .scene = "Level6", .afterSummary = "scene == \"MainMenu\"", .continued = "Level6"},
};

class ContinueAfterSummary : public DrivenGame {};

}  // namespace

TEST_F(ContinueAfterSummary, LandsOnTheChapterAfterEach)
{
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE(chapter.scene);
        prefs::setInt("unlockedLevel", chapter.level);
        prefs::setInt("lastPlayedLevel", chapter.level);
        run(fmt::format("load {}\nwait 2\nexpect scene == \"{}\"\ntap Atla\nwait 1.5",
                        chapter.scene, chapter.scene));
        ASSERT_TRUE(GameManager::Instance);
        GameManager::Instance->OnLevelComplete();
        run(fmt::format(R"(
wait 12
expect text LEVEL COMPLETE
expect unlocked == {}
tap Devam
wait 3
expect {}
load MainMenu
wait 1
tap DevamEt
wait 3
expect scene == "{}"
)",
                        std::min(chapter.level + 1, 6), chapter.afterSummary, chapter.continued));
    }
}
