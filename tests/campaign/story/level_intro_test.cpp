/*
 * Puts a LevelIntro into a scene with a bare player, a HUD and two enemies, and checks that it
 * takes control for its camera flight and gives everything back. held() and released() describe
 * these two states as a whole, and the tests pass from one to the other by time, a tap, a pause or
 * the intro's destruction. During the flight the eye has no parent; afterwards it must be back on
 * the player at its exact height. The intro object outlives the release by a moment, so its end is
 * awaited separately.
 */
#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/level_intro.h"
#include "enemies/enemy_ai.h"
#include "platform/audio/audio_source.h"
#include "platform/host/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/kontrol_noktasi.h"
#include "shell/pause_menu.h"
#include "support/bare_player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

class Intro : public BarePlayer {
protected:
    void SetUp() override
    {
        BarePlayer::SetUp();
        weaponHolder = Object::create("Weapon Holder", eye);
        hud = ui::overlay("Canvas", 0).touchable();
        awake = addEnemy("Uyanik");
        asleep = addEnemy("Uyuyan");
        // Asleep before the intro comes, so the release must not wake it: only what the intro
        // switched off may be switched on again.
        asleep->setEnabled(false);
    }

    static Ref<EnemyAI> addEnemy(std::string name)
    {
        const Ref<Object> enemy = Object::create(std::move(name));
        enemy->add<HealthSystem>();
        return enemy->add<EnemyAI>();
    }

    // With an empty list the intro flies its own hospital shots.
    Ref<LevelIntro> addIntro(std::vector<LevelIntro::Sahne> shots = {})
    {
        return Object::create("Intro")->add<LevelIntro>(
            [&](LevelIntro& intro) { intro.sahneler = std::move(shots); });
    }

    bool held() const
    {
        return !body->isEnabled() && !look->isEnabled() && !awake->isEnabled() &&
               !weaponHolder->isActiveSelf() && hud->get<UiGroup>()->alpha == 0;
    }

    // The eye's position is compared exactly, so the glide has to end by setting it and not merely
    // by coming near.
    bool released() const
    {
        return body->isEnabled() && look->isEnabled() && awake->isEnabled() &&
               weaponHolder->isActiveSelf() && hud->get<UiGroup>()->alpha == 1 &&
               eye->parent() == player && eye->localPosition() == Vec3(0, eyeHeight, 0);
    }

    Ref<Object> weaponHolder;
    Ref<Object> hud;
    Ref<EnemyAI> awake;
    Ref<EnemyAI> asleep;
};

}  // namespace

TEST(IntroShots, AThoughtRaisesItsShotToBeReadAndTheHospitalsShotsHaveTheirLengths)
{
    const LevelIntro::Sahne forty{.sure = 2, .metin = std::string(40, 'a')};
    // The values fit 2.6 s and 0.048 s for each character: 40 characters take 1.92 s, 4.52 in all,
    // more than the shot's own 2 s.
    EXPECT_FLOAT_EQ(LevelIntro::OkumaSuresi(forty), 4.52f);
    // Four characters need about 2.8 s, so the longer shot keeps its 6 s.
    EXPECT_FLOAT_EQ(LevelIntro::OkumaSuresi({.sure = 6, .metin = "kisa"}), 6);
    // A shot without a thought is not raised, not even to the 2.6 s.
    EXPECT_FLOAT_EQ(LevelIntro::OkumaSuresi({.sure = 1.5f}), 1.5f);

    // The three thoughts kept in Turkish; a written line break counts once.
    const std::vector<LevelIntro::Sahne> hospital = LevelIntro::VarsayilanSahneler();
    ASSERT_EQ(hospital.size(), 4);
    EXPECT_NEAR(LevelIntro::OkumaSuresi(hospital[1]), 5.624f, 1e-4f);
    EXPECT_NEAR(LevelIntro::OkumaSuresi(hospital[2]), 5.912f, 1e-4f);
    EXPECT_NEAR(LevelIntro::OkumaSuresi(hospital[3]), 5.288f, 1e-4f);
    EXPECT_EQ(hospital[0].metin, "RECORD #4218 - CITY HOSPITAL");
}

TEST_F(Intro, HoldsThePlayerTheHudAndTheEnemiesForTheWholeFlightThenHandsThemBack)
{
    const Ref<AudioSource> levelMusic = Object::create("BackGroundMusic")->add<AudioSource>();
    // The level is entered with its clock stopped, and the intro has to start it again.
    clocks::setScale(0);
    addIntro()->introMuzik = AudioClip::create("intro", std::vector<float>(44100, 0.1f), 44100);
    runFrames(2);
    EXPECT_EQ(clocks::scale(), 1);
    EXPECT_TRUE(held());
    EXPECT_TRUE(levelMusic->mute);
    EXPECT_TRUE(findObject("IntroMuzikKaynak")->get<AudioSource>()->isPlaying());
    EXPECT_EQ(player->position(), Vec3(0, 0.2f, -32));

    // In English the first shot lasts 3.944 s: 1.2 s of opening, 20.76 s of shots, 0.8 s of glide.
    runSeconds(22.4f);
    // The glide runs from about 21.96 s to 22.76 s, so at 22.4 s everything is still held.
    EXPECT_TRUE(held());
    EXPECT_FALSE(eye->parent());
    ASSERT_TRUE(runUntil([this] { return released(); }, 1.5f));
    EXPECT_FALSE(asleep->isEnabled());
    // The level's music stays mute after the release and returns when the intro object goes.
    EXPECT_TRUE(levelMusic->mute);
    EXPECT_TRUE(runUntil([] { return !findObject("Intro"); }, 2));
    EXPECT_FALSE(findObject("IntroCanvas"));
    EXPECT_FALSE(findObject("IntroMuzikKaynak"));
    EXPECT_FALSE(levelMusic->mute);
}

TEST_F(Intro, EnemiesThatAZonePlacedAfterItPutsToSleepAreNotWokenByTheRelease)
{
    const Ref<LevelIntro> intro = addIntro({{.sure = 1}});
    // Created after the intro, so the sleeper is still enabled when the intro is added. An intro
    // that noted its enemies too early would wake it at the end.
    const Ref<BolgeUyandirici> zone = Object::create("Bolge")->add<BolgeUyandirici>();
    const Ref<EnemyAI> sleeper = addEnemy("Bolgede");
    sleeper->object()->setParent(zone->object());
    // Far from the player, so that distance cannot wake the zone.
    zone->object()->setPosition({60, 0, 60});
    // The reference turns empty once the intro's object is destroyed.
    ASSERT_TRUE(runUntil([&] { return !intro; }, 6));
    EXPECT_TRUE(awake->isEnabled());
    EXPECT_FALSE(sleeper->isEnabled());
    EXPECT_FALSE(zone->Uyandi());
}

TEST_F(Intro, ATapIsRefusedForTheFirstMomentAndLaterCutsTheFlightShort)
{
    const Ref<LevelIntro> intro = addIntro({{.sure = 8, .metin = "Uzun bir dusunce."}});
    runSeconds(0.5f);
    const Ref<Object> skip = findObject("IntroCanvas/Atla", Search::IncludeInactive);
    EXPECT_FALSE(skip->isActiveSelf());
    // Asked directly, past the hidden button: the refusal does not depend on the button being out
    // of reach.
    intro->AtlamaIstegi();
    EXPECT_FALSE(intro->Atlandi());

    // At 2.5 s the shot of 8 s still has long to go, so a release right after the click can only
    // come from it.
    runSeconds(2);
    ASSERT_TRUE(skip->isActiveSelf());
    skip->get<Button>()->click();
    runFrames(2);
    EXPECT_TRUE(released());
    EXPECT_EQ(findObject("IntroCanvas/Metin")->get<Label>()->color.a, 0);
    EXPECT_TRUE(runUntil([] { return !findObject("Intro"); }, 0.6f + 1 + 0.1f));
}

/// A thought keeps its own size where the screen draws it large enough to read, and grows to stay
/// readable on a small window, its lines still on the screen.
TEST_F(Intro, AThoughtStaysReadableOnASmallWindow)
{
    // The screen's size is shared with other tests and is put back at the end.
    const Vec2 before = screen::size();
    for (const auto& [width, height] : {std::pair{1280, 720}, {640, 360}, {480, 320}, {320, 240}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        screen::resize(width, height);
        addIntro({{.sure = 6,
                   .metin = "Dejé el dial en aleatorio. Siempre lo hago.\n"
                            "Cielo carmesí. Huele a hierro y azufre."}});
        runSeconds(2);
        const Ref<Label> thought = findObject("IntroCanvas/Metin")->get<Label>();
        ASSERT_TRUE(thought);
        const float scale = thought->getInParents<Canvas>()->scaleFactor();
        // Canvas units times the scale give pixels. The limit of 11 is checked as 10.9 to leave
        // room for rounding.
        EXPECT_GE(float(thought->drawnSize()) * scale, 10.9f);
        if (26 * scale >= 11)
            EXPECT_EQ(thought->drawnSize(), 26);
        const Rect lines = thought->screenTextBounds();
        EXPECT_GE(lines.min().x, 0);
        EXPECT_GE(lines.min().y, 0);
        EXPECT_LE(lines.max().x, float(width));
        // Removed at once, so that the next size finds its own canvas and not this one.
        destroyNow(findObject("Intro"));
        runFrames(2);
    }
    screen::resize(int(before.x), int(before.y));
}

/// The pause panel lives on the HUD's canvas, which the intro fades out and covers with its own.
TEST_F(Intro, PausedMidFlightTheMenuIsSeenAndTouchedAndTheShotsWaitForIt)
{
    const Ref<PauseMenu> menu = Object::create("PauseMenu")->add<PauseMenu>();
    addIntro({{.sure = 2}});
    runSeconds(1.5f);
    ASSERT_TRUE(held());
    menu->Duraklat();
    runFrames(2);
    const Ref<UiGroup> group = hud->get<UiGroup>();
    EXPECT_TRUE(findObject("Canvas/DuraklatPanel"));
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable && group->blocksTouches);
    // A plain search sees active objects only; the second one proves that the canvas is hidden and
    // not destroyed.
    EXPECT_FALSE(findObject("IntroCanvas"));
    EXPECT_TRUE(findObject("IntroCanvas", Search::IncludeInactive));

    // The flight had about 2.5 s left. Had it gone on during the pause, the eye would be back on
    // the player by now.
    runSeconds(4);
    EXPECT_FALSE(eye->parent());
    menu->DevamEt();
    runFrames(2);
    EXPECT_TRUE(held());
    EXPECT_TRUE(findObject("IntroCanvas"));
    ASSERT_TRUE(runUntil([this] { return released(); }, 3));
    EXPECT_TRUE(runUntil([] { return !findObject("Intro"); }, 2));
}

TEST_F(Intro, ALevelResumedFromACheckpointHasNoIntro)
{
    // Saved under the name of the running scene, so that it counts as a checkpoint of this level.
    KontrolNoktasi::Kaydet(scenes::currentName(), {3, 0, 4});
    const Ref<LevelIntro> intro = addIntro();
    runFrames();
    EXPECT_FALSE(intro->isEnabled());
    EXPECT_TRUE(body->isEnabled());
    EXPECT_TRUE(awake->isEnabled());
    EXPECT_FALSE(findObject("IntroCanvas"));
}

TEST_F(Intro, DestroyedEarlyItGivesTheCameraBack)
{
    const Ref<LevelIntro> intro = addIntro();
    runSeconds(3);
    ASSERT_FALSE(eye->parent());
    // Well into the flight, with the eye detached: nothing but the destruction itself can hand the
    // camera back here.
    destroy(intro->object());
    runFrames();
    EXPECT_EQ(eye->parent(), player);
    EXPECT_EQ(eye->localPosition(), Vec3(0, eyeHeight, 0));
}
