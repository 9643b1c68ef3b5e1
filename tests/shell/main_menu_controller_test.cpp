/*
 * Checks the main menu's controller: the level list, starting and continuing a game, the gold
 * label and the volume slider. The fixture builds the few widgets the controller needs and assigns
 * them by hand, and the tests call its methods or click its rows, then look at the scene, the
 * texts and the stored values.
 */
#include "shell/main_menu_controller.h"

#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/altin.h"
#include "shell/progress_manager.h"
#include "support/expected_errors.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace {

class MainMenu : public testing::Test {
protected:
    void SetUp() override
    {
        // The chapters end at Level3, which is why later ones show as yet to come and cannot be
        // loaded.
        for (const char* scene : {"Prolog", "Tutorial", "Level1_Vitrin", "Level2", "Level3"})
            scenes::add(scene, [] {});
        const auto canvas = ui::overlay("Canvas", 0);
        menu = Object::create("Menu")->add<MainMenuController>();
        menu->levelSecPanel = ui::node(canvas, "Levels");
        menu->levelButonKapsayici = ui::column(menu->levelSecPanel, "List", 4);
        // The template stays hidden and outside the list; the rows that rows() reads are found
        // under the list's container.
        menu->levelButonTemplate = ui::button(canvas, "Row").hidden();
        ui::label(menu->levelButonTemplate, "Text");
        menu->goldText = ui::label(canvas, "Gold");
        menu->masterSlider = ui::slider(canvas, "Master", 0, 1);
        // The widgets must be assigned before the first frames run, since the controller's start
        // may use them.
        runFrames();
    }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : menu->levelButonKapsayici->getAllInChildren<Label>())
            texts.push_back(label->text);
        return texts;
    }

    Ref<MainMenuController> menu;
};

}  // namespace

TEST_F(MainMenu, TheLevelListShowsWhatIsFinishedOpenLockedAndYetToCome)
{
    menu->GoLevelSec();
    ProgressManager::CompleteLevel(1, 0);
    // Opening the list again must rebuild it with the new progress and not append to it: there are
    // still seven rows.
    menu->GoLevelSec();
    EXPECT_THAT(rows(), testing::ElementsAre("WARM-UP", "LEVEL 1  ✓", "LEVEL 2", "LOCKED", "SOON",
                                             "SOON", "SOON"));

    // Row 0 is the warm-up, so row 2 is level 2 and row 3 is the locked level 3, whose click must
    // load nothing.
    menu->levelButonKapsayici->child(3)->get<Button>()->click();
    EXPECT_FALSE(scenes::isLoadPending());
    menu->levelButonKapsayici->child(2)->get<Button>()->click();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Level2");
}

TEST_F(MainMenu, ANewGameBeginsWithTheUnseenPrologue)
{
    menu->YeniOyun();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Prolog");
}

TEST_F(MainMenu, AMissingChapterLoadsNothingAndContinueGoesOnToTheLastThereIs)
{
    ProgressManager::SetUnlockedLevel(4);
    {
        const ExpectedErrors missingScene;
        // Level 4 is unlocked but has no scene. The attempt reports one error, starts no load and
        // leaves the last played level at 1.
        menu->LevelYukle(4);
        EXPECT_EQ(missingScene.count(), 1);
    }
    EXPECT_FALSE(scenes::isLoadPending());
    EXPECT_EQ(ProgressManager::LastPlayedLevel(), 1);

    // Continue steps back from the missing level 4 to 3, and only this real load is recorded as
    // last played.
    menu->DevamEt();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Level3");
    EXPECT_EQ(ProgressManager::LastPlayedLevel(), 3);
}

TEST_F(MainMenu, TheGoldLabelFollowsTheWalletAndSlidersAreStored)
{
    Altin::Ekle(25);
    EXPECT_EQ(menu->goldText->text, "GOLD: 25");
    // Without a stored volume the slider starts at full.
    EXPECT_EQ(menu->masterSlider->value(), 1);
    menu->masterSlider->setValue(0.25f);
    EXPECT_EQ(prefs::getFloat("masterVolume"), 0.25f);
}
