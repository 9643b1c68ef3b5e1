/*
 * Checks the driver's script language: taps, touches, expectations, timed play, preferences and
 * surveys. Most tests run in a small menu whose one button counts its clicks, so a command's
 * effect can be read from the fixture. A command that fails throws, and `failureOf` turns that
 * into text to match; commands that print hand their output back from `run`.
 */
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "support/driven_game.h"
#include "support/test_scene.h"

#include <algorithm>

namespace {

using testing::HasSubstr;

class DriveTool : public DrivenGame {
protected:
    // The scene is only registered here; its builder runs at the load, and that is when `menu` is
    // set. The builder and the button's handler hold the fixture by pointer, so they may not
    // outlive it.
    void loadMenu()
    {
        driver();
        addTestScene("Menu", [this] {
            menu = ui::overlay("Menu", 0).touchable();
            const auto play = ui::button(menu, "Play").size(400, 100).onClick([this] { ++clicks; });
            ui::label(play, "Caption", "İLK OYUN").stretch();
        });
        run("load Menu");
    }

    // Success gives a text too, so a table of expected messages can also hold scripts that must
    // pass.
    std::string failureOf(std::string_view script)
    {
        try {
            run(script);
            return "no failure";
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    Ref<Object> menu;
    // Counts over the whole test, so each check expects the running total.
    int clicks = 0;
};

TEST_F(DriveTool, TapsByNamePathOrLabelButNeverThroughACover)
{
    loadMenu();
    // The same button is reached by name, by path and by its caption. `expect text` is content
    // with a part of a text: OYUN is found in the longer caption.
    run("tap Play\ntap Menu/Play\ntap İLK OYUN\nexpect text OYUN");
    EXPECT_EQ(clicks, 3);

    // Added after the button and stretched over the menu, the veil takes the touch. The tap must
    // then fail and name the cover, and the count must stay at 3.
    ui::image(menu, "Veil").stretch().touchable();
    EXPECT_THAT(failureOf("tap Play"), HasSubstr("covered by Menu/Veil"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(DriveTool, AFingerHoldsAButtonByNameUntilItLifts)
{
    loadMenu();
    run("touch 1 down Play\nwait 0.5");
    // Holding is not yet a click: the button counts when the finger lifts from it.
    EXPECT_EQ(clicks, 0);
    run("touch 1 up Play");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(failureOf("touch 1 down Nothing"), HasSubstr("no active UI object"));
}

namespace {

/// Writes, each frame, the fingers that began or ended in it.
class FingerLog : public Component {
public:
    // Static, so the test can read the log without a reference to the component. It outlives a
    // test for the same reason, and must be cleared before use.
    static inline std::vector<std::string> frames;

private:
    void onUpdate() override
    {
        std::string line;
        for (const Touch& touch : input::touches()) {
            if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended)
                line +=
                    fmt::format("{}{} ", touch.id, touch.phase == TouchPhase::Began ? '+' : '-');
        }
        // Frames in which fingers merely rest or move leave no entry, so the log's length is the
        // number of frames with a press or a lift.
        if (!line.empty())
            frames.push_back(line);
    }
};

}  // namespace

TEST_F(DriveTool, FingersPartedBySemicolonsMoveInOneFrame)
{
    loadMenu();
    FingerLog::frames.clear();
    Object::create("log")->add<FingerLog>();
    run("touch 1 down 0.1 0.1; 2 down Play\nwait 0.1\ntouch 2 up Play; 1 up 0.1 0.1\nwait 0.1");
    // One entry for each line of touches shows that both fingers moved together; moved one after
    // the other, they would leave four. The lifts are logged as "1- 2- " although the script names
    // finger 2 first.
    EXPECT_THAT(FingerLog::frames, testing::ElementsAre("1+ 2+ ", "1- 2- "));
    EXPECT_EQ(clicks, 1);

    // A line with a fault moves none of its fingers.
    EXPECT_THAT(failureOf("touch 1 down 0.1 0.1; 1 up 0.1 0.1"),
                HasSubstr("finger 1 moves twice in one frame"));
    EXPECT_THAT(failureOf("touch 1 down 0.1 0.1; 2 lift Play"), HasSubstr("down, move or up"));
    EXPECT_THAT(failureOf("touch 1 down 0.1 0.1; 2 down Nothing"),
                HasSubstr("no active UI object"));
    // Gives a finger pressed by mistake a frame in which to reach the log, which must still hold
    // the two entries from before.
    run("wait 0.1");
    EXPECT_EQ(FingerLog::frames.size(), 2U);
}

TEST_F(DriveTool, AFailureNamesItsLineAndItsCause)
{
    loadMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"# comment\n\ndance", "line 3: dance: unknown command"},
        {"wait", "an argument is missing"},
        {"wait soon", "not a number"},
        {"state now", "too many arguments"},
        {"load Nowhere", "no such scene"},
        {"tap Nothing", "no active UI object"},
        {"expect scene != Menu", "scene is \"Menu\""},
        {"expect timeScale < 1", "timeScale is 1"},
        {"expect scene < 1", "not both numbers"},
        {"expect mood == 1", "no field"},
        {"expect position.y > 0", "no such coordinate"},
        {"expect text ÇIKIŞ", "the screen shows"},
        {"expect scene has Menu", "is not a list"},
        {"expect guns has Rust Pistol", "guns is []"},
        {"expect timeScale == $mood", "no field"},
        {"expect timeScale < $timeScale-0.5", "timeScale is 1"},
        {"expect timeScale == $scene+1", "not a number and a change"},
        {"expect gold == $summary", "gold is 0"},
        {"expect scene == Menu\nexpect timeScale >= 1\nexpect position == null", "no failure"},
        {"expect scene == $scene\nexpect timeScale == $timeScale+0\nexpect kept == null",
         "no failure"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(failureOf(script), HasSubstr(message)) << script;
}

TEST_F(DriveTool, APlayUntilATextEndsAsItShowsOrFailsNamingWhatTheScreenShows)
{
    run("load Tutorial");
    // The list in this message starts with "100", the very text that the next script waits for,
    // which is why that one has nothing to wait for.
    EXPECT_THAT(failureOf("autoplay 0.5 until text ÇIKIŞ"),
                testing::AllOf(HasSubstr("the screen shows [\"100\""), HasSubstr("s of play")));
    // Shown already, it plays no frame.
    const std::string before = run("state");
    EXPECT_THAT(failureOf("autoplay 5 until text 100"), HasSubstr("no failure"));
    EXPECT_EQ(run("state"), before);
}

TEST_F(DriveTool, PreferencesTakeTheTypeThatTheyAreWrittenIn)
{
    // A whole number is kept as an int, one with a point as a float, and anything else as a
    // string, without its quotes if it has them. The name ends at the first equals sign, so the
    // last entry is "with space" with the value "a=b".
    options.prefs = {"whole=3", "real=3.0", "quoted=\"3\"", "with space=a=b"};
    driver();
    EXPECT_EQ(prefs::getInt("whole"), 3);
    EXPECT_EQ(prefs::getFloat("real"), 3);
    EXPECT_EQ(prefs::getString("quoted"), "3");
    EXPECT_EQ(prefs::getString("with space"), "a=b");
}

/// Loads another scene once it has run its given number of frames.
class LoadsAfter : public Component {
public:
    int frames = 0;

private:
    void onUpdate() override
    {
        // The count goes up before it is compared, so 1 means the first update, and a component
        // left at 0 never loads. Equality makes it load once only.
        if (++seen_ == frames)
            scenes::load("Elsewhere");
    }
    int seen_ = 0;
};

size_t lineCount(const std::string& text)
{
    // Counts line ends, so a last line without one would not be counted.
    return static_cast<size_t>(std::ranges::count(text, '\n'));
}

TEST_F(DriveTool, ASurveyPrintsEachStretchUntilItsSceneIsLeft)
{
    loadMenu();
    addTestScene("Elsewhere", [] {});
    const std::string stretches = run("survey 1.25 0.5 menu");
    // 1.25 s in stretches of 0.5 s gives two whole ones and a last one of 0.25 s.
    EXPECT_EQ(lineCount(stretches), 3U) << stretches;
    EXPECT_THAT(stretches, HasSubstr(R"("label":"menu")"));
    EXPECT_THAT(stretches, HasSubstr(R"("scene":"Menu")"));
    EXPECT_THAT(stretches, HasSubstr(R"("p99Ms":)"));

    // 30 frames make the first stretch, and the load ends the second 10 frames later.
    Object::create("Loader")->add<LoadsAfter>()->frames = 40;
    // Left alone, 10 s would give twenty stretches; the load at frame 40 leaves two, the second
    // cut short.
    const std::string cut = run("survey 10 0.5");
    EXPECT_EQ(lineCount(cut), 2U) << cut;
    EXPECT_THAT(run("state"), HasSubstr(R"("scene":"Elsewhere")"));
}

TEST_F(DriveTool, ASurveyOfALevelIsTheBotsPlayAndEndsWithThePlayersDeath)
{
    const std::string stretches = run("load Level1_Vitrin\nwait 2.5\nsurvey 2 1");
    EXPECT_EQ(lineCount(stretches), 2U) << stretches;
    EXPECT_THAT(stretches, HasSubstr(R"("scene":"Level1_Vitrin")"));
    EXPECT_THAT(stretches, HasSubstr(R"("position":[)"));
    EXPECT_THAT(stretches, HasSubstr(R"("bossHealth":)"));
    // With the player dead before it starts, the survey has no stretch to print and yet does not
    // fail.
    EXPECT_EQ(run("hurt 9999\nwait 0.1\nsurvey 5 1"), "");
}

}  // namespace
