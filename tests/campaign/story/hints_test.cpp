/*
 * Checks two ways of teaching the player. The ShieldHint tests call KalkanIpucu directly and read
 * its count, the stored preference and the guide that TusRehberi has open. The LevelStart tests
 * run a small room in the driven game, let scripted seconds pass and read the onboarding line
 * beside the state of two spiders. What has been learned lives in the preferences, so each fixture
 * sets those it depends on before anything is shown.
 */
#include "campaign/story/kalkan_ipucu.h"
#include "campaign/story/onboarding_system.h"
#include "content/scenes/playable.h"
#include "enemies/enemy_ai.h"
#include "hud/tus_rehberi.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "shell/kontrol_noktasi.h"
#include "support/bare_player.h"
#include "support/driven_game.h"
#include "support/test_scene.h"

namespace {

class ShieldHint : public BarePlayer {
protected:
    void addControls() override
    {
        prefs::removeAll();
        // Resetting the class alone would not do: the count comes back from the preferences, so
        // these are emptied too.
        KalkanIpucu::Sifirla();
    }
};

/// A floor, the player at the origin, and two sleeping-distance spiders ahead, in the real game.
class LevelStart : public DrivenGame {
protected:
    // The preference goes into the options before driver() is called, and the checkpoint is saved
    // before the room loads, so that the OnboardingSystem made by build() meets both.
    void start(bool knowsControls, bool atACheckpoint = false)
    {
        options.prefs.push_back(fmt::format("ZIVO_KontrolOgrenildi={}", knowsControls ? 1 : 0));
        driver();
        if (atACheckpoint)
            KontrolNoktasi::Kaydet("HintRoom", {});
        addTestScene("HintRoom", [this] { build(); });
        run("load HintRoom");
    }

    std::string line() const
    {
        // A missing label gives "(none)", which keeps it apart from a label that is there but
        // silent.
        const Ref<Object> text = findObject("OnboardingText");
        return text ? text->get<Label>()->text : "(none)";
    }

    Ref<EnemyAI> near;
    Ref<EnemyAI> far;

private:
    void build()
    {
        addFloor();
        addPlayable({});
        const Ref<Object> spider = resources::loadTemplate("Creatures/Huskling");
        // One spider stands exactly on the sixteen metre limit, which still counts as near, the
        // other just past it.
        near = clone(spider, {0, 0, 16}, {})->get<EnemyAI>();
        far = clone(spider, {0, 0, 16.1f}, {})->get<EnemyAI>();
        Object::create("Onboarding")->add<OnboardingSystem>();
    }
};

}  // namespace

TEST_F(ShieldHint, ShowsAtMostEveryTwentyFiveSecondsAndThreeTimesInAll)
{
    KalkanIpucu::Takildi();
    EXPECT_EQ(KalkanIpucu::Sayac(), 1);
    EXPECT_TRUE(TusRehberi::Aktif);
    runSeconds(10);
    KalkanIpucu::Takildi();
    EXPECT_EQ(KalkanIpucu::Sayac(), 1);

    // Another guide on screen blocks it, and the blocked shot does not count.
    runSeconds(16);
    // By now 26 s have passed since the first showing, so the interval no longer refuses and the
    // open guide alone does.
    TusRehberi::Ac({}, "", "", false, {});
    KalkanIpucu::Takildi();
    EXPECT_EQ(KalkanIpucu::Sayac(), 1);
    TusRehberi::KapatAktif();
    runSeconds(0.5f);

    // Three more calls, each followed by more than the interval: the first two are showings 2 and
    // 3, the last is refused by the limit.
    for (int showing = 2; showing <= 4; ++showing) {
        KalkanIpucu::Takildi();
        runSeconds(26);
    }
    EXPECT_EQ(KalkanIpucu::Sayac(), 3);
    EXPECT_EQ(prefs::getInt("ZIVO_KalkanIpucu"), 3);

    // The count outlives a restart of the game.
    KalkanIpucu::Sifirla();
    KalkanIpucu::Takildi();
    EXPECT_EQ(KalkanIpucu::Sayac(), 3);
    EXPECT_FALSE(TusRehberi::Aktif);
}

TEST_F(ShieldHint, BreakingAShieldEndsTheHintsAndClosesTheOneShown)
{
    KalkanIpucu::Takildi();
    ASSERT_TRUE(TusRehberi::Aktif);
    // Learning is stored as a used-up count: the preference goes from 1 straight to 3, so a call
    // 26 s later still shows nothing.
    KalkanIpucu::Ogrendi();
    runSeconds(0.5f);
    EXPECT_FALSE(TusRehberi::Aktif);
    EXPECT_EQ(prefs::getInt("ZIVO_KalkanIpucu"), 3);
    runSeconds(26);
    KalkanIpucu::Takildi();
    EXPECT_FALSE(TusRehberi::Aktif);
}

TEST_F(LevelStart, EnemiesWithinSixteenMetresSleepThroughTheGraceAndWake)
{
    start(true);
    run("wait 1");
    EXPECT_FALSE(near->isEnabled());
    EXPECT_TRUE(near->get<HealthSystem>()->invulnerable);
    EXPECT_TRUE(far->isEnabled());
    EXPECT_EQ(line(), "LEFT: MOVE   RIGHT: FIRE");
    run("wait 1");
    EXPECT_EQ(line(), "CLEAR THE ENEMIES");
    run("wait 1.5");
    EXPECT_TRUE(near->isEnabled());
    EXPECT_FALSE(near->get<HealthSystem>()->invulnerable);
    EXPECT_EQ(line(), "ENEMIES INCOMING!");
}

/// Started again at a checkpoint, the level keeps its grace period but neither teaches nor gives
/// the goal again: the line is silent until it warns of the enemies that wake.
TEST_F(LevelStart, AtACheckpointTheGraceHoldsWithoutTheOpeningLines)
{
    start(false, true);
    run("wait 1");
    EXPECT_FALSE(near->isEnabled());
    EXPECT_EQ(line(), "");
    // At 2.5 s the spider still sleeps and at 3.1 s it is awake, which pins the end of the grace
    // between the two.
    run("wait 1.5");
    EXPECT_FALSE(near->isEnabled());
    EXPECT_EQ(line(), "");
    run("wait 0.6");
    EXPECT_TRUE(near->isEnabled());
    EXPECT_FALSE(near->get<HealthSystem>()->invulnerable);
    EXPECT_EQ(line(), "ENEMIES INCOMING!");
    KontrolNoktasi::Temizle();
}

TEST_F(LevelStart, ANewcomerIsShownTheControlsOnceEvenIfHeStandsStill)
{
    start(false);
    run("wait 1");
    EXPECT_EQ(line(), "LEFT THUMB: WALK");
    // No input is sent, so each lesson has to give way by time. The preference turns to 1 after
    // the last one, not at the first.
    run("wait 7");
    EXPECT_EQ(line(), "DRAG ON THE RIGHT: LOOK AROUND");
    EXPECT_EQ(prefs::getInt(OnboardingSystem::OGRENILDI), 0);
    run("wait 7");
    EXPECT_EQ(prefs::getInt(OnboardingSystem::OGRENILDI), 1);
    // The enemies slept all along, and wake only once the goal has been shown.
    EXPECT_FALSE(near->isEnabled());
    run("wait 3");
    EXPECT_TRUE(near->isEnabled());
}

TEST_F(LevelStart, TheFirstStaggerAloneBringsTheFinisherHint)
{
    start(true);
    run("wait 6");
    near->EnterStagger();
    run("wait 0.3");
    EXPECT_EQ(line(), "ENEMY STAGGERED!\nTap TEAR IT APART");
    run("wait 3");
    EXPECT_EQ(line(), "");
    // The second stagger is the other spider's: the hint comes once for all enemies, not once for
    // each.
    far->EnterStagger();
    run("wait 0.5");
    EXPECT_EQ(line(), "");
}
