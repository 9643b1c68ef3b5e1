/*
 * Builds a bare console room and a hell around Level5GirisSinematik, plays the intro on test
 * frames and checks what is seen and heard on the way. The fixture registers buildIntro as a scene
 * and loads it, and the tests then wait for a subtitle, a year or a position and measure the time
 * between such marks. Rules that need no scene, such as the rewound year, are checked as static
 * calls. Times come from the real clock, since the intro has to run while the game is paused. The
 * flag withVoices is shared by the whole file, so the fixture that sets it must clear it again.
 */
#include "campaign/story/level5_giris_sinematik.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/frames.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

// Unlike the red of the glitch's flash, so that a console light left red would show.
constexpr Color authoredLight{0.2f, 0.5f, 1};
// Far below the console, so that the hero standing here marks the cut to hell.
constexpr Vec3 heroInHell{0, -100, 0};
/// Whether the intro is built with its two voice lines, 2 s and 1.5 s long.
bool withVoices = false;

// The samples are all zero; only the length matters, as a line waits for its clip. At 8000 samples
// a second, 0.5 s makes 4000 of them.
Shared<AudioClip> silence(std::string name, float seconds)
{
    return AudioClip::create(std::move(name), std::vector<float>(size_t(seconds * 8000)), 8000);
}

/// A monster spot with all its children, facing the hero. The fourth stands on a ledge, so that
/// a lunge that moved along the slope would show.
void addSpot(Ref<Object> hell, int number, Vec3 at)
{
    // The intro is handed only the root of hell, so it has to find the spots, monsters, flares and
    // cameras below it by itself.
    const Ref<Object> spot = Object::create(fmt::format("CanavarNokta_{}", number), hell);
    spot->setPosition(at);
    // A size other than 1 tells a monster that pops up to its own scale from one that is simply
    // set to 1.
    Object::create("Canavar", spot)->setLocalScale(Vec3(2));
    // Created lit, so that the set-up has something to put out.
    addPointLight(Object::create("Flare", spot), colors::red, 5, 6);
    Object::create("KamNokta", spot)->setPosition(at + Vec3(0, 1.5f, 2));
}

/// The console and hell with every reference of the intro but its voices, which it lacks as the
/// game does, so that each line waits its fallback length.
void buildIntro()
{
    // The camera starts under a parent because the set-up must detach it, and with a short far
    // clip because the cut to hell must lengthen it.
    const Ref<Object> camera = Object::create("Kamera", Object::create("Bas"));
    camera->tag = Camera::mainTag;
    camera->add<Camera>()->farClip = 40;
    const Ref<Object> arms = Object::create("Kollar");
    Object::create("El", arms)->add<MeshRenderer>();

    // The fields are filled after the component is added, which works only while the intro does
    // not read them at the moment of adding.
    const Ref<Level5GirisSinematik> scene =
        Object::create("Level5Giris")->add<Level5GirisSinematik>();
    scene->kadranGovde = Object::create("KadranGovde");
    scene->kadranGovde->setPosition({0.62f, 1.03f, 0.3f});
    scene->kolPivot = Object::create("KolPivot");
    const Ref<Object> screen = ui::overlay("Ekran", 0);
    // The glitch distorts this scale and has to restore it exactly; the test compares with the
    // same 0.001.
    screen->setLocalScale(Vec3(0.001f));
    scene->hedefYazi = ui::label(screen, "HedefYazi");
    scene->uyariYazi = ui::label(screen, "UyariYazi").color(colors::white);
    scene->konsolIsigi = addPointLight(Object::create("KonsolIsigi"), authoredLight, 1.6f, 4);
    scene->ekranParilti = addPointLight(Object::create("EkranParilti"), colors::white, 1.1f, 3);
    scene->adam = Object::create("Adam");
    // Hidden here so that the set-up can be seen to show him.
    scene->adam->setActive(false);
    scene->kollar = arms;
    scene->kameraArka = Object::create("KameraArka");
    scene->kameraArka->setPosition({1, 2, -1});

    const Ref<Object> hell = Object::create("Cehennem");
    const Ref<Object> deep = Object::create("Derin", hell);
    Object::create("AdamNokta", deep)->setPosition(heroInHell);
    // The hero's point lies under an inactive object, so a search that skips inactive ones would
    // miss it.
    deep->setActive(false);
    Object::create("Kam_Genis", hell)->setPosition(heroInHell + Vec3(0, 4, -10));
    Object::create("Kam_Push", hell)->setPosition(heroInHell + Vec3(0, 2, -4));
    Object::create("Kam_Ters", hell)->setPosition(heroInHell + Vec3(0, 2, 6));
    addSpot(hell, 1, heroInHell + Vec3(-4, 0, 1));
    addSpot(hell, 2, heroInHell + Vec3(4, 0, 2));
    addSpot(hell, 3, heroInHell + Vec3(-3, 0, -4));
    addSpot(hell, 4, heroInHell + Vec3(4, 1.5f, -4));
    scene->cehennemKok = hell;

    scene->odaMuzik = silence("oda", 2);
    scene->cehennemMuzik = silence("cehennem", 2);
    scene->stingerSes = silence("stinger", 0.5f);
    scene->ugultuSes = silence("ugultu", 1);
    scene->tikSesleri = {silence("tik", 0.05f)};
    if (withVoices) {
        scene->voYorgun = silence("voYorgun", 2);
        scene->voHack = silence("voHack", 1.5f);
    }
}

class Level5Intro : public testing::Test {
protected:
    // Asked from SetUp and not from a constructor, where the override of a derived fixture could
    // not be reached yet.
    virtual bool withChapter() const { return true; }

    void SetUp() override
    {
        scenes::add("MainMenu", [] {});
        scenes::add("Level5Giris", buildIntro);
        // Without this scene the intro has no chapter to go to and must fall back to the main
        // menu.
        if (withChapter())
            scenes::add("Level5", [] {});
        restart();
    }

    // Also called in the middle of a test to play the intro from its beginning. The load builds
    // new objects, so the reference to the scene is looked up again each time.
    void restart()
    {
        scenes::load("Level5Giris");
        runFrames();
        scene = findFirst<Level5GirisSinematik>();
        // One frame has already run by now; taking off its length puts zero at the start of that
        // frame.
        startedAt = clocks::realNow() - testFrameLength;
    }

    float sinceStart() const { return clocks::realNow() - startedAt; }
    void tapSkip() const { findObject("L5GirisCanvas/Atla")->get<Button>()->click(); }
    std::string subtitle() const { return findObject("L5GirisCanvas/AltYazi")->get<Label>()->text; }
    // The end of a line is read from here: once the fade in is over, the first value below 0.99
    // marks the start of the fade out.
    float subtitleAlpha() const
    {
        return findObject("L5GirisCanvas/AltYazi")->get<Label>()->color.a;
    }

    /// The effect voice now playing `clip`, started last.
    Ref<AudioSource> playing(std::string_view clip) const
    {
        // Stays null when no source plays the clip, so callers assert the result before they read
        // from it.
        Ref<AudioSource> found;
        for (const Ref<AudioSource>& source : scene->object()->getAll<AudioSource>())
            if (source->isPlaying() && source->clip && source->clip->name() == clip)
                found = source;
        return found;
    }

    Ref<Level5GirisSinematik> scene;
    float startedAt = 0;
};

class Level5IntroWithoutTheChapter : public Level5Intro {
    bool withChapter() const override { return false; }
};

class Level5IntroVoiced : public Level5Intro {
    void SetUp() override
    {
        // Set before the base SetUp, which loads the scene and so runs buildIntro; set afterwards,
        // the clips would be missing.
        withVoices = true;
        Level5Intro::SetUp();
    }
    // Left on, the flag would give voices to the tests that measure the fallback lengths.
    void TearDown() override { withVoices = false; }
};

}  // namespace

TEST(Level5IntroRules, TheRewindRunsFromTheMachinesYearToTheTarget)
{
    EXPECT_EQ(Level5GirisSinematik::GeriSarYili(0, 2008), 4211);
    EXPECT_EQ(Level5GirisSinematik::GeriSarYili(1, 2008), 2008);
    // Half way along the ease, 3109.5 rounds to the even 3110; 3108.5 to 3108.
    EXPECT_EQ(Level5GirisSinematik::GeriSarYili(0.5f, 2008), 3110);
    EXPECT_EQ(Level5GirisSinematik::GeriSarYili(0.5f, 2006), 3108);
    EXPECT_EQ(Level5GirisSinematik::GlitchMesaji(0), "!! YETKİSİZ ERİŞİM !!");
    // Odd indices give the second message, even ones the first.
    EXPECT_EQ(Level5GirisSinematik::GlitchMesaji(3), "!! SİNYAL: DIŞ KAYNAK !!");
    const Vec3 from{1, 2, 3};
    // The target is straight below, so there is no level direction to lunge in, and the monster
    // stays where it is.
    EXPECT_EQ(Level5GirisSinematik::AtilmaNoktasi(from, {1, -5, 3}, 1), from);
    // The target is 7 m higher and 10 m ahead. Half of the 1.4 m lunge is 0.7 m, all of it along
    // z: 3 becomes 3.7 and the height stays 2.
    EXPECT_EQ(Level5GirisSinematik::AtilmaNoktasi(from, {1, 9, 13}, 0.5f), Vec3(1, 2, 3.7f));
}

TEST(Level5IntroRules, TheRewindsTargetLineReadsAsTheSettledOneInEveryLanguage)
{
    // The rewind joins its prefix from the word and a colon, the settled line takes it whole.
    for (const int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        Dil::SetKod(language);
        EXPECT_EQ(Dil::T("HEDEF") + ": ", Dil::T("HEDEF: "));
    }
    // The language is global, and the tests that follow read English texts.
    Dil::SetKod(1);
}

TEST_F(Level5Intro, WithoutVoiceClipsEachLineKeepsItsFallbackAndTheSceneEndsInTheChapter)
{
    ASSERT_TRUE(scene);
    // The first line: its second subtitle 1.1 s into it, hidden after 3.4 s and 0.6 more.
    ASSERT_TRUE(runUntil([this] { return subtitle() == "I'm tired."; }, 3));
    const float firstLine = sinceStart();
    ASSERT_TRUE(runUntil([this] { return subtitle() != "I'm tired."; }, 3));
    EXPECT_EQ(subtitle(), "I'll go back to 2008 and have a cherry cola at DcMonalds.");
    EXPECT_NEAR(sinceStart() - firstLine, 1.1f, 0.05f);
    // Lets the fade in finish; otherwise its low alpha would be taken for the fade out.
    runSeconds(0.5f);
    ASSERT_TRUE(runUntil([this] { return subtitleAlpha() < 0.99f; }, 4));
    EXPECT_NEAR(sinceStart() - firstLine, 4.0f, 0.05f);

    // The hijack line waits 2.3 s and 0.7 more.
    ASSERT_TRUE(runUntil([this] { return subtitle() == "...They hacked the time machine."; }, 25));
    const float secondLine = sinceStart();
    runSeconds(0.5f);
    ASSERT_TRUE(runUntil([this] { return subtitleAlpha() < 0.99f; }, 4));
    EXPECT_NEAR(sinceStart() - secondLine, 3.0f, 0.05f);

    // About 33 s in all. The clocks start again with the next scene: read them before it.
    float lasted = 0;
    // The limit of 40 s ends the loop should the intro never leave its scene; the scene's name is
    // then checked below.
    while (scenes::currentName() == "Level5Giris" && sinceStart() < 40) {
        lasted = sinceStart();
        runFrames();
    }
    EXPECT_EQ(scenes::currentName(), "Level5");
    EXPECT_NEAR(lasted, 33, 0.3f);
}

TEST_F(Level5Intro, ASkipIsRefusedForTheFirstMomentThenEndsItAtOnceAndSilencesIt)
{
    // Refused at 0.8 s, while the first round below is accepted at 1 s: the limit lies between
    // them.
    runSeconds(0.8f);
    tapSkip();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "Level5Giris");
    EXPECT_FALSE(scene->Atlandi());

    // The room, the dial, the glitch, the overload, hell, a monster, the lunge, the card.
    for (const float moment : {1.0f, 7.0f, 10.5f, 13.0f, 16.0f, 20.0f, 27.9f, 31.0f}) {
        SCOPED_TRACE(moment);
        restart();
        runSeconds(moment);
        ASSERT_EQ(scenes::currentName(), "Level5Giris");
        const Ref<AudioSource> drone = scene->Ugultu();
        // The drone belongs to hell: it is not there yet at 13 s and is there at 16 s.
        EXPECT_EQ(bool(drone), moment > 14);
        tapSkip();
        // No frame runs between the tap and these checks, so the click itself has to stop the
        // sound and ask for the load. The scene changes with the next frame.
        EXPECT_TRUE(scene->Atlandi());
        EXPECT_TRUE(scenes::isLoadPending());
        EXPECT_FALSE(scene->Muzik()->isPlaying());
        if (drone)
            EXPECT_FALSE(drone->isPlaying());
        runFrames();
        EXPECT_EQ(scenes::currentName(), "Level5");
    }
}

TEST_F(Level5IntroWithoutTheChapter, ItGoesToTheMainMenu)
{
    runSeconds(1);
    tapSkip();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "MainMenu");
}

TEST_F(Level5Intro, TheSetUpShowsTheHeroHidesTheArmsAndFindsEveryPointOfHell)
{
    EXPECT_TRUE(scene->adam->isActiveSelf());
    // The arms are hidden by switching off their renderers, which is why the renderer is checked.
    EXPECT_FALSE(findObject("Kollar/El")->get<MeshRenderer>()->isEnabled());
    const Ref<Object> camera = Camera::main()->object();
    EXPECT_FALSE(camera->parent());
    // A distance and not equality, as the push into the room may have moved the camera a little in
    // the first frame.
    EXPECT_LT(distance(camera->position(), {1, 2, -1}), 0.05f);
    // Inactive points count too.
    ASSERT_TRUE(scene->AdamNokta());
    EXPECT_TRUE(scene->KamGenis() && scene->KamPush() && scene->KamTers());
    for (int i = 0; i < Level5GirisSinematik::canavarSayisi; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(scene->Canavarlar()[i] && scene->Flarelar()[i]);
        EXPECT_TRUE(scene->CanavarKameralari()[i]);
        // addSpot made the monsters active and the flares lit, so both results are the set-up's
        // doing.
        EXPECT_FALSE(scene->Canavarlar()[i]->isActiveSelf());
        EXPECT_EQ(scene->Flarelar()[i]->intensity, 0);
    }
}

TEST_F(Level5Intro, TheDialRewindsOnlyWithinItsRangeAndSettlesOnTheTargetYear)
{
    const std::regex year("TARGET: ([0-9]{4})");
    std::set<int> seen;
    // By 9 s the dial has settled and the glitch has not begun, so nothing but years and dashes
    // may appear.
    while (sinceStart() < 9) {
        runFrames();
        std::smatch match;
        const std::string target = scene->hedefYazi->text;
        if (std::regex_match(target, match, year))
            seen.insert(std::stoi(match[1]));
        else
            EXPECT_EQ(target, "TARGET: ----");
    }
    // More than forty different years prove a run through them and not a jump to the target.
    ASSERT_GT(seen.size(), 40);
    // The shown year may stray a little from the eased one: down to 1968 below the target and up
    // to 4250 above the start.
    EXPECT_GE(*seen.begin(), 2008 - 40);
    EXPECT_LE(*seen.rbegin(), 4211 + 39);
    EXPECT_EQ(scene->hedefYazi->text, "TARGET: 2008");
    // Turned backwards, a good many times round: the last frames are slow and close to still.
    EXPECT_NE(scene->kadranGovde->localRotation(), Quat{});
}

TEST_F(Level5Intro, TheGlitchAlternatesItsWarningsInTurkishTargetsAndPutsAllBack)
{
    ASSERT_TRUE(runUntil([this] { return scene->uyariYazi->text.starts_with("TARGET CONF"); }, 11));
    const std::string confirmed = scene->uyariYazi->text;
    EXPECT_EQ(confirmed, "TARGET CONFIRMED\nROUTE CALCULATED\nRETURN: READY");
    EXPECT_EQ(scene->uyariYazi->color, Color(0.45f, 1, 0.55f, 1));
    // The target line leaving its settled text marks the start of the glitch, and its return ends
    // the loop below.
    ASSERT_TRUE(runUntil([this] { return scene->hedefYazi->text != "TARGET: 2008"; }, 2));

    std::vector<std::string> messages;
    bool scaled = false;
    bool flashed = false;
    while (scene->hedefYazi->text != "TARGET: 2008") {
        EXPECT_THAT(scene->hedefYazi->text, testing::StartsWith("HEDEF: "));
        EXPECT_EQ(scene->uyariYazi->color, Color(1, 0.25f, 0.2f, 1));
        // A message is stored only when it changes, so the list gives the order whatever number of
        // frames each one lasts.
        if (messages.empty() || messages.back() != scene->uyariYazi->text)
            messages.push_back(scene->uyariYazi->text);
        // Distortion and flash come and go, so being seen in one frame is enough.
        scaled |= scene->Ekran()->localScale().y != 0.001f;
        flashed |= scene->konsolIsigi->color == Color(1, 0.3f, 0.25f, 1);
        runFrames();
        ASSERT_LT(sinceStart(), 12);
    }
    EXPECT_THAT(messages,
                testing::ElementsAre("!! UNAUTHORIZED ACCESS !!", "!! SIGNAL: EXTERNAL SOURCE !!",
                                     "!! UNAUTHORIZED ACCESS !!", "!! SIGNAL: EXTERNAL SOURCE !!",
                                     "!! UNAUTHORIZED ACCESS !!", "!! SIGNAL: EXTERNAL SOURCE !!"));
    EXPECT_TRUE(scaled);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(scene->uyariYazi->text, confirmed);
    EXPECT_EQ(scene->uyariYazi->color, Color(0.45f, 1, 0.55f, 1));
    EXPECT_EQ(scene->Ekran()->localScale(), Vec3(0.001f));
    EXPECT_EQ(scene->konsolIsigi->color, authoredLight);
}

TEST_F(Level5Intro, InHellTheMonstersComeOneByOneAndLungeOnTheLevel)
{
    ASSERT_TRUE(runUntil([this] { return scene->adam->position() == heroInHell; }, 15));
    EXPECT_EQ(environment().fog.color, Color(0.16f, 0.03f, 0.015f));
    EXPECT_EQ(environment().fog.mode, FogMode::Exponential);
    // buildIntro gave the camera 40, too short to see across hell.
    EXPECT_GE(Camera::main()->farClip, 400);
    EXPECT_EQ(Camera::main()->backdrop, Backdrop::Color);
    EXPECT_FALSE(scene->konsolIsigi->isEnabled());
    EXPECT_FALSE(scene->ekranParilti->isEnabled());
    ASSERT_TRUE(scene->Ugultu());
    EXPECT_TRUE(scene->Ugultu()->isPlaying());

    const auto& monsters = scene->Canavarlar();
    std::array<float, 4> appeared{};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(runUntil([&] { return monsters[i]->isActiveSelf(); }, 8));
        appeared[i] = sinceStart();
        // When one monster appears, those after it must still be hidden.
        for (int later = i + 1; later < 4; ++later)
            EXPECT_FALSE(monsters[later]->isActiveSelf());
        const Ref<AudioSource> stinger = playing("stinger");
        ASSERT_TRUE(stinger);
        // The same clip rises in pitch with each monster: 0.8, 0.89, 0.98, 1.07.
        EXPECT_NEAR(stinger->pitch, 0.8f + 0.09f * float(i), 1e-5f);
        // Exact equality holds because the cut to the monster's camera falls in the very frame in
        // which it appears.
        EXPECT_EQ(Camera::main()->object()->position(), scene->CanavarKameralari()[i]->position());
        // It pops from a little smaller up to its own size.
        EXPECT_LT(monsters[i]->localScale().x, 2);
        if (i > 0)
            EXPECT_NEAR(appeared[i] - appeared[i - 1], 1.05f, 0.02f);
    }
    // Time for the last pop to finish, so that the positions taken next belong to monsters at
    // rest.
    runSeconds(0.5f);
    EXPECT_EQ(monsters[0]->localScale(), Vec3(2));
    EXPECT_NEAR(scene->Flarelar()[0]->intensity, 2.6f, 1e-5f);

    std::array<Vec3, 4> before{};
    for (int i = 0; i < 4; ++i)
        before[i] = monsters[i]->position();
    ASSERT_TRUE(runUntil([&] { return monsters[0]->position() != before[0]; }, 8));
    // Counted from the first monster's first movement. All four must have gone the whole way by
    // then, so they lunge practically together.
    runSeconds(0.4f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The fourth stands 4 m aside, 4 m behind and 1.5 m above the hero. Its level distance is
        // about 5.66 m, so 1.4 m brings it closer without reaching him, and its height must not
        // change.
        const Vec3 moved = monsters[i]->position() - before[i];
        EXPECT_NEAR(length(moved), 1.4f, 1e-4f);
        EXPECT_EQ(moved.y, 0);
        EXPECT_GT(dot(moved, flat(heroInHell - before[i])), 0);
    }
}

TEST_F(Level5Intro, RunsInRealTimeWhileTheGameIsPaused)
{
    // Game time stands still from here on; an intro that waited on it would stay in its first
    // line.
    clocks::setScale(0);
    runSeconds(8);
    EXPECT_THAT(scene->hedefYazi->text, testing::StartsWith("TARGET: "));
    EXPECT_NE(scene->hedefYazi->text, "TARGET: ----");
    // With the 8 s already gone this allows 34 s, just over the 33 s that the intro lasts.
    EXPECT_TRUE(runUntil([] { return scenes::currentName() == "Level5"; }, 26));
}

TEST_F(Level5IntroVoiced, EachLineWaitsItsClipAndTheCutToTheDialEndsThePushIntoTheRoom)
{
    ASSERT_TRUE(runUntil([this] { return subtitle() == "I'm tired."; }, 3));
    const float firstLine = sinceStart();
    // Past the second subtitle, which comes 1.1 s into the line, and its fade in.
    runSeconds(1.5f);
    ASSERT_TRUE(runUntil([this] { return subtitleAlpha() < 0.99f; }, 3));
    // The clip's 2 s and the same 0.6 s that follow the fallback length.
    EXPECT_NEAR(sinceStart() - firstLine, 2.6f, 0.05f);

    // The line ends before the push into the room would: from the cut on, the dial's shot holds.
    const Ref<Object> camera = Camera::main()->object();
    // Above the dial and behind it: from (0.62, 1.03, 0.3) to (0.62, 1.35, -0.25).
    const Vec3 dialShot = scene->kadranGovde->position() + Vec3(0, 0.32f, -0.55f);
    ASSERT_TRUE(runUntil([&] { return camera->position() == dialShot; }, 2));
    // A push still running beside the cut would pull the camera away within these frames.
    for (int frame = 0; frame < 90; ++frame) {
        runFrames();
        ASSERT_EQ(camera->position(), dialShot) << frame;
    }

    ASSERT_TRUE(runUntil([this] { return subtitle() == "...They hacked the time machine."; }, 25));
    const float secondLine = sinceStart();
    runSeconds(0.5f);
    ASSERT_TRUE(runUntil([this] { return subtitleAlpha() < 0.99f; }, 3));
    // The clip's 1.5 s and 0.7 more.
    EXPECT_NEAR(sinceStart() - secondLine, 2.2f, 0.05f);
}
