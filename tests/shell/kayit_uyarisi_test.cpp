/*
 * Starts the game on a data folder with two damaged files and checks that the main menu names both
 * of them, the folder, and the names they were set aside under. The fixture writes the files and
 * hands over the folder before the test's script loads the menu.
 */
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "support/driven_game.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace {

/// A launch on a data folder whose saved preferences and games profile cannot be read.
class SetAsideNotice : public DrivenGame {
protected:
    SetAsideNotice()
    {
        std::ofstream(folder / "prefs.db") << std::string(5000, 'x');
        // The JSON breaks off before its closing braces, so it cannot be parsed.
        std::ofstream(folder / "profile.json") << R"({"bestScores":{"board":4)";
        options.launch.dataFolder = folder.path();
    }

    TemporaryFolder folder;
};

}  // namespace

TEST_F(SetAsideNotice, TheMainMenuSaysWhatWasSetAsideAndWhere)
{
    run("load MainMenu\nwait 1");
    const std::vector<std::string> texts = ui::visibleTexts();
    const auto shows = [&](const std::string& line) {
        // Looks for a part of a label's text, since the notice may hold several of these lines in
        // one label.
        return std::ranges::any_of(
            texts, [&](const std::string& text) { return text.find(line) != std::string::npos; });
    };
    EXPECT_TRUE(shows(Dil::T("OKUNAMAYAN KAYIT KENARA ALINDI:")));
    EXPECT_TRUE(shows(folder.path().string() + "/"));
    EXPECT_TRUE(shows("prefs.db → prefs.db.unreadable"));
    EXPECT_TRUE(shows("profile.json → profile.json.unreadable"));
    // The damaged file must be kept byte for byte, so that nothing in it is lost.
    EXPECT_EQ(contentsOf(folder / "prefs.db.unreadable"), std::string(5000, 'x'));
}
