#include "campaign/story/oyun_finali.h"
#include "platform/input/inject.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/inspection.h"
#include "support/driven_game.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace {

class Ending : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* scene : {"Level5", "MainMenu", "SonsuzMod"})
            scenes::add(scene, [] {});
        scenes::load("Level5");
        runFrames();
        // The level-end pause holds the game still under the ending.
        clocks::setScale(0);
        ending = Object::create("OyunFinali")->add<OyunFinali>();
        ending->Baslat();
        ending->Baslat();
    }

    /// The visible text that begins so, or none.
    static Ref<Label> shown(std::string_view beginning)
    {
        for (const Ref<Label>& label : findAll<Label>())
            if (label->text.starts_with(beginning) && label->color.a > 0.99f)
                return label;
        return {};
    }

    static void tap()
    {
        inject::press(0, {200, 200});
        runFrames();
        inject::release(0);
        runFrames();
    }

    Ref<OyunFinali> ending;
};

}  // namespace

TEST_F(Ending, PlaysItsCardsAndTitleInRealTimeAndATapCutsOnlyTheCredits)
{
    EXPECT_EQ(findAll<Canvas>().size(), 1);
    runSeconds(2.5f);
    EXPECT_TRUE(shown("The king fell. The throne stood empty.\nI thought about sitting"));
    tap();
    runSeconds(15.5f);
    EXPECT_TRUE(shown("I still have the dial, and it's still broken.\nWhich means"));
    runSeconds(5.5f);
    EXPECT_TRUE(shown("ZOOF, MIRVANE"));
    EXPECT_TRUE(shown("GAME COMPLETE"));
    EXPECT_FALSE(findObject("FinalCanvas/Metinler/Jenerik"));

    ASSERT_TRUE(runUntil([] { return bool(findObject("FinalCanvas/Metinler/Jenerik")); }, 6));
    const Ref<Label> credits = findObject("FinalCanvas/Metinler/Jenerik")->get<Label>();
    EXPECT_THAT(credits->text, testing::StartsWith("ZIVO!\n\n\n"));
    EXPECT_THAT(credits->text, testing::EndsWith("The dial is still spinning.\n\n\n"));
    runSeconds(3);
    EXPECT_FALSE(prefs::has(OyunFinali::ANAHTAR_BITTI));
    tap();
    runSeconds(0.7f);
    EXPECT_EQ(prefs::getInt(OyunFinali::ANAHTAR_BITTI), 1);
    EXPECT_FALSE(credits->object()->isActive());
    ASSERT_TRUE(runUntil([] { return bool(findObject("Buton_ENTER ENDLESS MODE")); }, 2));
    EXPECT_TRUE(shown("THE DIAL IS STILL BROKEN"));
    EXPECT_TRUE(shown("NEW: +1 BEHAVIOR SLOT IN ENDLESS MODE"));

    // Time runs again as the ending goes; what the endless scene does with it is its own.
    findObject("Buton_ENTER ENDLESS MODE")->get<Button>()->click();
    EXPECT_EQ(clocks::scale(), 1);
    runFrames();
    EXPECT_EQ(scenes::currentName(), "SonsuzMod");
}

TEST_F(Ending, FinishedAgainItRollsTheWholeCreditsAndOffersNoNewReward)
{
    prefs::setInt(OyunFinali::ANAHTAR_BITTI, 1);
    ending->jenerikHizi = 1000;
    ASSERT_TRUE(runUntil([] { return bool(findObject("Buton_MAIN MENU")); }, 40));
    EXPECT_TRUE(shown("THE DIAL IS STILL BROKEN"));
    EXPECT_FALSE(shown("NEW: +1 BEHAVIOR SLOT IN ENDLESS MODE"));
    // Two fingers lifted in one frame: the first choice holds.
    findObject("Buton_MAIN MENU")->get<Button>()->click();
    findObject("Buton_ENTER ENDLESS MODE")->get<Button>()->click();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "MainMenu");
}

namespace {

class EndingOnScreen : public DrivenGame {};

}  // namespace

/// As the credits roll up the screen, no line runs through the skip hint or any other text.
TEST_F(EndingOnScreen, TheRollNeverCrossesAnotherText)
{
    run("load MainMenu\nwait 0.5");
    clocks::setScale(0);
    Object::create("OyunFinali")->add<OyunFinali>()->Baslat();
    // The cards and the title take about 25 s; the roll then climbs for about a minute.
    run("wait 26");
    for (int i = 0; i < 24; ++i) {
        run("wait 1.5");
        for (const std::string& fault : ui::textFaults())
            EXPECT_THAT(fault, testing::Not(testing::HasSubstr("overlaps")));
    }
}
