/*
 * Checks how the display adapts to device, scene and player: the quality class drawn from the
 * hardware, the render scale, exposure, grading and shadows that follow from the settings, the
 * safe area, and full screen. Most tests set device facts or preferences, enter a scene, and read
 * the result from the render, post volume or light state. Time matters to several of them, so they
 * advance frames by hand rather than wait.
 */
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/render.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/cihaz_profili.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/harita_paleti.h"
#include "shell/immersive_mod.h"
#include "shell/safe_area.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

/// Enters a scene on a device that defaults to high quality.
void enter(const std::string& scene, std::function<void()> build = [] {})
{
    // This chip falls in class 2, so tests that enter a scene through here start at quality 2
    // unless a preference says otherwise. The fact has to be set before Baslat, which may read it.
    device::facts().gpuName = "Adreno (TM) 740";
    GoruntuAyarlari::Baslat();
    scenes::add(scene, std::move(build));
    scenes::load(scene);
    runFrames();
}

void playSlowly(float duration)
{
    // Frames of 0.026 s are about 38 a second. The duration is turned into a whole number of
    // frames, so 40 s becomes 1538 steps.
    constexpr float frameLength = 0.026f;
    for (int left = roundToInt(duration / frameLength); left > 0; --left)
        frame::step(frameLength);
}

}  // namespace

TEST(DeviceProfile, ClassesChipsByFamilyAndModel)
{
    // The model number decides within a family: Adreno 610, 618 and 740 give 0, 1 and 2. A family
    // name without a number, or an empty name, gives -1 for unknown, while a named chip of another
    // make, such as the Radeon, gets the middle class. A space in place of the hyphen, as in "Mali
    // G78", must not matter.
    const std::pair<const char*, int> cases[] = {
        {"Adreno (TM) 610", 0},  {"Adreno (TM) 618", 1}, {"Adreno (TM) 740", 2},
        {"Adreno", -1},          {"Mali-G57 MC2", 0},    {"Mali-G77", 1},
        {"Mali G78 MP20", 2},    {"Mali-G715", 2},       {"Mali-T880", 0},
        {"Xclipse 920", 2},      {"Xclipse 540", 1},     {"PowerVR Rogue GE8320", 0},
        {"PowerVR D-Series", 1}, {"AMD Radeon", 1},      {"", -1}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CihazProfili::GpuSinifi(name), expected) << name;
}

TEST(DeviceProfile, TheWeakestPartDecides)
{
    // One low value is enough for class 0, whatever the others are: 4 in the second field or 3000
    // MB does it even beside an Adreno 740. In the last case zero memory and an unrecognised chip
    // count as not known rather than as weak, and give 1.
    const std::pair<DeviceFacts, int> cases[] = {
        {{6000, 8, "Adreno 740"}, 2}, {{6000, 4, "Adreno 740"}, 0}, {{3000, 8, "Adreno 740"}, 0},
        {{4000, 8, "Mali-G78"}, 1},   {{4000, 8, "Mali-G57"}, 0},   {{0, 8, "Unknown"}, 1}};
    for (const auto& [facts, expected] : cases)
        EXPECT_EQ(CihazProfili::Kalite(facts), expected) << facts.memoryMb << facts.gpuName;
}

TEST(Display, BadStoredSettingsAreMended)
{
    prefs::setFloat("ZIVO_Parlaklik", 20);
    prefs::setInt("ZIVO_KaliteElle", 1);
    prefs::setInt("ZIVO_GrafikKalitesi", 7);
    prefs::setInt("ZIVO_FPS", 144);
    EXPECT_EQ(GoruntuAyarlari::Parlaklik(), 50);
    EXPECT_EQ(GoruntuAyarlari::Kalite(), 2);
    EXPECT_EQ(GoruntuAyarlari::FPS(), 60);

    // The same 20 that was read as 50 from the bare preference now stands, because it was set
    // through ParlaklikAyarla, and it is still there after Sifirla.
    GoruntuAyarlari::ParlaklikAyarla(20);
    GoruntuAyarlari::Sifirla();
    EXPECT_EQ(GoruntuAyarlari::Parlaklik(), 20);
}

TEST(Display, TheRenderScaleFollowsTheQualityAndTheScreen)
{
    enter("Level2");
    EXPECT_EQ(render::quality().renderScale, 1);
    GoruntuAyarlari::KaliteAyarla(0);
    EXPECT_NEAR(render::quality().renderScale, 0.5f, 1e-4f);
    EXPECT_EQ(PostVolume::blended().bloomIntensity, 0);
    // The scale depends on the window's size as well: a third of 1080 lines is 360, as many as
    // half of 720. It has to be worked out again when the window changes, without another call to
    // KaliteAyarla.
    screen::resize(1920, 1080);
    runFrames();
    EXPECT_NEAR(render::quality().renderScale, 1 / 3.0f, 1e-4f);
}

TEST(Display, BrightnessAddsToTheScenesOwnExposure)
{
    // The sum is -1 from the scene, 0.25 from the scene offset and 0.5 from the brightness, which
    // makes -0.25. In Level3, which has no volume of its own, only the 0.5 is left, so the offset
    // must end with the scene it was set for.
    enter("Level2", [] { Object::create("Look")->add<PostVolume>()->exposure = -1; });
    GoruntuAyarlari::SahnePozOfsetAyarla(0.25f);
    EXPECT_FLOAT_EQ(PostVolume::blended().exposure, -0.25f);
    enter("Level3");
    EXPECT_FLOAT_EQ(PostVolume::blended().exposure, 0.5f);
}

TEST(Display, TheEndlessSunLosesItsShadowsOnlyAtLowQuality)
{
    enter("SonsuzMod");
    const Ref<Light> sun = Object::create("Sun")->add<Light>();
    sun->type = LightType::Directional;
    sun->castsShadows = true;
    GoruntuAyarlari::SonsuzDusukAyarla(true);
    // The second 0 matters: applying low quality twice must not take the already missing shadows
    // for the sun's own state, or the 2 that follows could not bring them back.
    for (const int quality : {1, 0, 0, 2}) {
        GoruntuAyarlari::KaliteAyarla(quality);
        EXPECT_EQ(sun->castsShadows, quality > 0);
    }
}

/// The endless look may ask for its sun for weak devices before the service is made: the service
/// takes it on when it comes.
TEST(Display, TheEndlessLowSpecSunIsKeptUntilTheServiceIsMade)
{
    prefs::setInt("ZIVO_KaliteElle", 1);
    prefs::setInt("ZIVO_GrafikKalitesi", 0);
    scenes::add("SonsuzMod", [] {
        const Ref<Light> sun = Object::create("Sun")->add<Light>();
        sun->type = LightType::Directional;
        sun->castsShadows = true;
    });
    scenes::load("SonsuzMod");
    runFrames();
    // Puts the settings back to a state without a service, so that the request on the next line
    // comes before Baslat.
    GoruntuAyarlari::Sifirla();
    GoruntuAyarlari::SonsuzDusukAyarla(true);
    GoruntuAyarlari::Baslat();
    EXPECT_FALSE(Light::sun()->castsShadows);
}

TEST(Display, SlowPlayLowersTheQualityOnce)
{
    // Slow frames in the menu must not count towards the lowering. If they did, the 34 s in Level2
    // would come on top of 40 s and the first check could fail.
    enter("MainMenu");
    playSlowly(40);
    enter("Level2");
    playSlowly(34);
    EXPECT_EQ(GoruntuAyarlari::Kalite(), 2);
    // Now 94 s of slow play in the level have passed. The quality goes from 2 to 1 and stays
    // there, one step and not two.
    playSlowly(60);
    EXPECT_EQ(GoruntuAyarlari::Kalite(), 1);
}

TEST(Display, AQualityChosenByHandIsNeverLowered)
{
    enter("Level2");
    // The device already gives 2, so this call changes no value. What must count is that the
    // player made the choice.
    GoruntuAyarlari::KaliteAyarla(2);
    playSlowly(40);
    EXPECT_EQ(GoruntuAyarlari::Kalite(), 2);
}

TEST(Display, AGradeLeavesNoTraceInTheNext)
{
    // Each grade sets only some of the values, so whatever it leaves out must return to zero: the
    // -4 saturation goes under "volkan", and its contrast of 20 goes under "Level2".
    HaritaPaleti::Uygula("col");
    EXPECT_EQ(PostVolume::blended().saturation, -4);
    HaritaPaleti::Uygula("volkan");
    EXPECT_EQ(PostVolume::blended().saturation, 0);
    EXPECT_EQ(PostVolume::blended().contrast, 20);
    HaritaPaleti::Uygula("Level2");
    EXPECT_EQ(PostVolume::blended().contrast, 0);
}

TEST(Display, ASafeAreaFollowsTheScreens)
{
    const Ref<UiRect> area = ui::node(ui::overlay("Canvas", 0), "SafeArea").with<SafeArea>();
    // Frames run before the change as well, so the component must notice a new safe area later and
    // not just read it once at its start.
    runFrames();
    screen::setSafeArea({80, 0, 1160, 720});
    runFrames();
    EXPECT_NEAR(area->screenBounds().x, 80, 0.01f);
    EXPECT_NEAR(area->screenBounds().width, 1160, 0.01f);
}

TEST(Display, FullScreenIsAskedForRepeatedlyUnlessThePlayerWantsAWindow)
{
    // The count is compared as a difference, so applications made earlier do not matter.
    const int before = ImmersiveMod::UygulamaSayisi;
    ImmersiveMod::OtomatikKur();
    runSeconds(11);
    EXPECT_EQ(ImmersiveMod::UygulamaSayisi, before + 8);
    EXPECT_TRUE(device::wishes().fullScreen);
    device::wishes().windowed = true;
    // Regaining focus makes it apply the mode again at once, and this time the player's wish for a
    // window must win.
    frame::notifyFocus(true);
    EXPECT_FALSE(device::wishes().fullScreen);
}
