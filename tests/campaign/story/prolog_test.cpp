#include "campaign/story/prolog_sinematik.h"
#include "campaign/story/tutorial_yonetici.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/main_menu_controller.h"
#include "shell/progress_manager.h"
#include "support/driven_game.h"
#include "support/frames.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

// Blue, far from the alarm's red, so the colour check after the warnings cannot pass on a light
// that was never changed.
constexpr Color authoredLight{0.2f, 0.5f, 1};

/// A console with every reference of the prologue but its clips, which it lacks on purpose, so
/// that every voiced line waits its fallback length.
void buildConsole()
{
    const Ref<Object> head = Object::create("Bas");
    const Ref<Object> camera = Object::create("Kamera", head);
    camera->tag = Camera::mainTag;
    camera->add<Camera>();
    const Ref<Object> arms = Object::create("Kollar", head);
    Object::create("handIK.R", arms)->setLocalPosition({0.1f, 0, 0});
    Object::create("handIK.L", arms)->setLocalPosition({-0.1f, 0, 0});

    // The component is added before its references are set, so nothing it does on being added can
    // count on them.
    const Ref<PrologSinematik> scene = Object::create("Prolog")->add<PrologSinematik>();
    scene->kadranGovde = Object::create("KadranGovde");
    scene->kolPivot = Object::create("KolPivot");
    const Ref<Object> screen = ui::overlay("Ekran", 0);
    scene->hedefYazi = ui::label(screen, "HedefYazi");
    scene->uyariYazi = ui::label(screen, "UyariYazi");
    scene->konsolIsigi = addPointLight(Object::create("KonsolIsigi"), authoredLight, 1.6f, 4);
    scene->ekranParilti = addPointLight(Object::create("EkranParilti"), colors::white, 1.1f, 3);
    scene->adam = Object::create("Adam");
    // Hidden at first: the cut is recognised by this body becoming active.
    scene->adam->setActive(false);
    scene->kameraArka = Object::create("KameraArka");
    // The cut test expects the camera to end up here.
    scene->kameraArka->setPosition({1, 2, -1});
    scene->kollar = arms;
}

class Prologue : public testing::Test {
protected:
    /// Whether the game has the warm-up level.
    virtual bool withWarmUp() const { return true; }

    void SetUp() override
    {
        scenes::add("Prolog", buildConsole);
        // Leaving this scene out is what sends the ending straight to "Level1_Vitrin". The virtual
        // call reaches the derived fixture because SetUp runs after construction.
        if (withWarmUp())
            scenes::add("Tutorial", [] {});
        scenes::add("Level1_Vitrin", [] {});
        scenes::load("Prolog");
        // A load takes effect only as frames run, so the component cannot be looked up before
        // this.
        runFrames();
        scene = findFirst<PrologSinematik>();
    }

    /// Real seconds since the scene began.
    float sinceStart() const { return clocks::realNow() - startedAt; }

    void tapSkip() const { findObject("PrologCanvas/Atla")->get<Button>()->click(); }

    Ref<PrologSinematik> scene;
    float startedAt = clocks::realNow();
};

class PrologueWithoutWarmUp : public Prologue {
    bool withWarmUp() const override { return false; }
};

}  // namespace

TEST_F(Prologue, WithoutVoiceClipsItKeepsItsRhythmAndEndsInTheWarmUp)
{
    ASSERT_TRUE(scene);
    // Together with the wait below, this puts the natural end between 25.5 and 28 s.
    runSeconds(25.5f);
    EXPECT_EQ(scenes::currentName(), "Prolog");
    EXPECT_TRUE(runUntil([] { return scenes::currentName() != "Prolog"; }, 2.5f));
    EXPECT_EQ(scenes::currentName(), "Tutorial");
    EXPECT_EQ(prefs::getInt(PrologSinematik::ANAHTAR_IZLENDI), 1);
}

TEST_F(Prologue, RunsInRealTimeWhileTheGameIsPaused)
{
    clocks::setScale(0);
    runSeconds(6);
    EXPECT_NE(scene->kadranGovde->localRotation(), Quat{});
    EXPECT_THAT(scene->hedefYazi->text, testing::StartsWith("TARGET: "));
    // The prefix check alone would pass on this placeholder, so this shows that numbers have begun
    // to appear while the game's time stands still.
    EXPECT_NE(scene->hedefYazi->text, "TARGET: ----");
    EXPECT_TRUE(runUntil([] { return scenes::currentName() == "Tutorial"; }, 23));
}

TEST_F(Prologue, ASkipIsRefusedForTheFirstMomentThenEndsTheSceneAtOnceAnyTime)
{
    // Just short of the 0.9 s after which a skip is accepted; the first moment in the list below,
    // 1 s, lies just past it.
    runSeconds(0.8f);
    tapSkip();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Prolog");
    EXPECT_FALSE(scene->Atlandi());

    // Later moments: typing, the overload, the explosion's flash, the last line.
    for (const float moment : {1.0f, 4.0f, 13.0f, 13.45f, 14.0f, 25.0f}) {
        SCOPED_TRACE(moment);
        // Both marks are set back to the opposite of what the ending leaves, so each round proves
        // that its own skip wrote them.
        prefs::remove(PrologSinematik::ANAHTAR_IZLENDI);
        TutorialYonetici::MenudenAcildi = true;
        // After this reload the fixture's scene reference still means the first prologue, so the
        // loop looks only at static state, preferences and objects found by name.
        scenes::load("Prolog");
        runFrames();
        startedAt = clocks::realNow() - testFrameLength;
        runSeconds(moment);
        ASSERT_EQ(scenes::currentName(), "Prolog");
        tapSkip();
        // No frame has run since the tap: the end step happens within the click itself, and only
        // the change of scene waits for the next frame.
        EXPECT_TRUE(scenes::isLoadPending());
        EXPECT_EQ(prefs::getInt(PrologSinematik::ANAHTAR_IZLENDI), 1);
        EXPECT_FALSE(TutorialYonetici::MenudenAcildi);
        runFrames();
        EXPECT_EQ(scenes::currentName(), "Tutorial");
    }
}

TEST_F(Prologue, TheEndStepRunsOnceHoweverOftenTheSkipIsTapped)
{
    runSeconds(2);
    scene->AtlamaIstegi();
    // The first request has already cleared this flag. Set again, it serves as a marker that a
    // second end step would clear.
    TutorialYonetici::MenudenAcildi = true;
    scene->AtlamaIstegi();
    tapSkip();
    EXPECT_TRUE(TutorialYonetici::MenudenAcildi);
    EXPECT_TRUE(scene->Bitti());
}

TEST_F(PrologueWithoutWarmUp, ItGoesStraightToChapterOne)
{
    runSeconds(1);
    tapSkip();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Level1_Vitrin");
}

TEST_F(Prologue, TheDialShowsFourDigitsAndSettlesOnTheTarget)
{
    // The first digit is never 0, so the numbers run from 1000 to 9999.
    const std::regex fourDigits("TARGET: [1-9][0-9]{3}");
    std::set<std::string> seen;
    while (sinceStart() < 7.5f) {
        runFrames();
        const std::string& target = scene->hedefYazi->text;
        if (target != "TARGET: ----")
            EXPECT_TRUE(std::regex_match(target, fourDigits)) << target;
        seen.insert(target);
    }
    // The placeholder may be one of the entries, so more than 20 means at least 20 different
    // numbers.
    EXPECT_GT(seen.size(), 20);
    EXPECT_EQ(scene->hedefYazi->text, "TARGET: 4211");
    EXPECT_NE(scene->kadranGovde->localRotation(), Quat{});
}

TEST_F(Prologue, OnlyTheBracketedWarningBlinksAndTheLightEndsInAlarm)
{
    runUntil([this] { return scene->uyariYazi->text.find('[') != std::string::npos; }, 12);
    const std::string all = scene->uyariYazi->text;
    // Phase 1 is the one with the bracketed line gone. The line break before it stays, so the
    // other lines keep their text unchanged.
    const std::string withoutLast = PrologSinematik::YanipSonen(all, 1);
    EXPECT_EQ(withoutLast, "WARNING: TARGET COORDINATE UNVERIFIED\nWARNING: DESTINATION UNKNOWN\n"
                           "WARNING: RETURN NOT GUARANTEED\n");

    // The blink begins after the fourth line's beep; sample it each frame.
    std::vector<bool> shown;
    for (int frame = 0; frame < roundToInt(1.9f / testFrameLength); ++frame) {
        runFrames();
        const std::string& text = scene->uyariYazi->text;
        EXPECT_TRUE(text == all || text == withoutLast);
        shown.push_back(text == all);
    }
    // Counts the frames whose text differs from the frame before. Shown, gone, shown, gone, shown
    // makes four changes, about 0.32, 0.64, 0.96 and 1.28 s into the blink.
    int changes = 0;
    for (size_t i = 1; i < shown.size(); ++i)
        changes += shown[i] != shown[i - 1];
    // 1.3 s of blinking in phases of 0.32 s: the line goes twice, and twice comes back.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(scene->uyariYazi->text, all);
    EXPECT_EQ(scene->konsolIsigi->color, Color(1, 0.38f, 0.28f, 1));
}

TEST_F(Prologue, TheCutShowsTheBodyHidesTheArmsAndMovesTheCamera)
{
    // Taken before the cut, while the camera still hangs under the head, so the checks below
    // follow this same object as it is detached and moved.
    const Ref<Object> camera = Camera::main()->object();
    EXPECT_TRUE(runUntil([this] { return scene->adam->isActiveSelf(); }, 14));
    EXPECT_FALSE(camera->parent());
    EXPECT_LT(distance(camera->position(), {1, 2, -1}), 0.05f);
    EXPECT_NEAR(scene->kolPivot->localEuler().x, 62, 0.5f);
}

TEST_F(DrivenGame, InTheRearViewTheHerosHandsAreOnTheDialAndTheLever)
{
    // Just after the cut, with the lever pulled.
    run("load Prolog\nwait 12.2");
    ASSERT_TRUE(findObject("Adam")->isActive());
    // Measures between world positions, so it does not matter that hand and grip hang under
    // different parents.
    const auto gap = [](std::string_view hand, std::string_view grip) {
        return distance(findObject(hand)->position(), findObject(grip)->position());
    };
    EXPECT_LT(gap("Hand.R", "AdamTutus.R"), 0.1f);
    EXPECT_LT(gap("Hand.L", "AdamTutus.L"), 0.1f);
}

TEST(NewCampaign, PlaysThePrologueUntilItIsSeenAndAgainOnceItIsReset)
{
    scenes::add("MainMenu", [] { Object::create("Menu")->add<MainMenuController>(); });
    for (const char* scene : {"Prolog", "Tutorial", "Level1_Vitrin"})
        scenes::add(scene, [] {});
    // Returns the scene that a new game leads to. It loads the menu afresh each time, because the
    // previous new game has left it.
    const auto newGame = [](bool prologue = true) {
        scenes::load("MainMenu");
        runFrames();
        const Ref<MainMenuController> menu = findFirst<MainMenuController>();
        menu->prologAktif = prologue;
        menu->YeniOyun();
        runFrames();
        return scenes::currentName();
    };

    // Progress beyond the first level, so that the 1 read below shows that a new game resets it.
    ProgressManager::SetLastPlayedLevel(3);
    EXPECT_EQ(newGame(), "Prolog");
    EXPECT_EQ(ProgressManager::LastPlayedLevel(), 1);
    prefs::setInt(PrologSinematik::ANAHTAR_IZLENDI, 1);
    EXPECT_EQ(newGame(), "Level1_Vitrin");
    scenes::load("MainMenu");
    runFrames();
    findFirst<MainMenuController>()->ProloguSifirla();
    EXPECT_FALSE(prefs::has(PrologSinematik::ANAHTAR_IZLENDI));
    EXPECT_EQ(newGame(), "Prolog");
    // The empty "Prolog" scene never marks itself as seen, so here only the switched-off prologue
    // can lead to the level.
    EXPECT_EQ(newGame(false), "Level1_Vitrin");
}
