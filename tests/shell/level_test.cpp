/*
 * Checks the course of a level: completion and its gold, death and revival, checkpoints, the pause
 * menu with its settings, and the time locks beneath them. The fixture registers a small level and
 * loads it, and the tests then drive GameManager directly or tap the buttons. Gold, checkpoint and
 * progress outlive a scene load, while the objects are built anew, and several tests rely on that
 * difference.
 */
#include "campaign/story/kontrol_noktasi_durumu.h"
#include "hud/ayarlar_menu.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/altin.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"
#include "shell/kontrol_noktasinda_basla.h"
#include "shell/pause_menu.h"
#include "shell/progress_manager.h"
#include "shell/zaman_yonetici.h"
#include "support/matchers.h"
#include "support/touches.h"

namespace {

// Runs again at each load of the level, so a reload gives a new GameManager and a new player at
// the origin, whom the checkpoint components may then move.
void buildLevel()
{
    const auto canvas = ui::overlay("Canvas", 0).touchable();
    ui::node(canvas, "Ayarlar").stretch().with<AyarlarMenu>();
    Object::create("GameManager")->add<GameManager>();
    Object::create("PauseMenu")->add<PauseMenu>();
    const Ref<Object> player = Object::create("Player");
    player->add<KontrolNoktasindaBasla>();
    player->add<KontrolNoktasiDurumu>();
}

void pressBack()
{
    inject::back();
    runFrames(2);
}

class Level : public testing::Test {
protected:
    void SetUp() override
    {
        // The time manager and the checkpoint's connection are set up before the first load, so
        // that they are in place when the level's objects start.
        ZamanYonetici::Kur();
        KontrolNoktasi::Baglan();
        scenes::add("MainMenu", [] {});
        scenes::add("Level1_Vitrin", buildLevel);
        scenes::load("Level1_Vitrin");
        runFrames(2);
    }

    // Looked up at each call, because a reload replaces the instance and a reference kept from
    // before would dangle.
    static GameManager& manager() { return *GameManager::Instance; }
};

}  // namespace

TEST_F(Level, CompletesOnceAndTheLastOneLeadsToTheMenu)
{
    manager().enemiesKilled = 10;
    manager().OnLevelComplete();
    // The second call must pay nothing. Ten kills bring 95: the 55 that a completion without kills
    // pays, plus 4 for each kill.
    manager().OnLevelComplete();
    EXPECT_EQ(Altin::Miktar(), 95);
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 2);
    EXPECT_EQ(clocks::scale(), 0);

    // No second level is registered here, so going on from this one ends in the menu.
    manager().SonrakiYukle();
    runFrames();
    EXPECT_EQ(scenes::currentName(), "MainMenu");
}

TEST_F(Level, TheGoldEarnedIsWhatThisPlayBroughtInNotTheWholePurse)
{
    Altin::SetMiktar(2000);
    // The purse is filled before the load, so the new manager takes 2000 as its starting point and
    // the old gold does not count as earned.
    scenes::load("Level1_Vitrin");
    runFrames(2);
    Altin::Ekle(7);  // what a kill pays on the way
    manager().enemiesKilled = 10;
    manager().OnLevelComplete();
    EXPECT_EQ(manager().KazanilanAltin(), 7 + 95);
    EXPECT_EQ(Altin::Miktar(), 2000 + 7 + 95);

    // The purse drops from 2102 to 2, far below the 2000 it started with; the difference of -1998
    // is shown as 0.
    Altin::Harca(2100);  // spending afterwards never shows as a debt
    EXPECT_EQ(manager().KazanilanAltin(), 0);
}

// Gold is paid by each kill as it falls, and the purse keeps it through a death. Started again at
// the checkpoint, the level still counts what it brought in before, on either side of the
// checkpoint; a fresh start counts from there.
TEST_F(Level, TheGoldEarnedAfterAStartAtTheCheckpointIncludesWhatTheLevelBroughtInBefore)
{
    Altin::SetMiktar(2000);
    scenes::load("Level1_Vitrin");
    runFrames(2);
    // 30 come in before the checkpoint and 5 after it.
    Altin::Ekle(30);
    KontrolNoktasi::Kaydet("Level1_Vitrin", {0, 0, 40});
    Altin::Ekle(5);
    // Two starts in a row show that the 35 are neither lost nor added a second time.
    for (int start = 0; start < 2; ++start) {
        scenes::load("Level1_Vitrin");
        runFrames(2);
        EXPECT_EQ(manager().KazanilanAltin(), 30 + 5) << start;
    }
    Altin::Ekle(10);
    manager().OnLevelComplete();
    // No kills are counted on the new manager, so completion adds the bare 55, and the sum is 100.
    EXPECT_EQ(manager().KazanilanAltin(), 30 + 5 + 10 + 55);

    KontrolNoktasi::Temizle();
    scenes::load("Level1_Vitrin");
    runFrames(2);
    EXPECT_EQ(manager().KazanilanAltin(), 0);
}

TEST_F(Level, ABossVictoryThatFallsDueWhileDeadCompletesOnRevival)
{
    manager().BossZaferi(3);
    runSeconds(1);
    manager().OnPlayerDied();
    // By now 4 s have passed and the victory was due after 3, but the death holds it back. Revival
    // must complete the level within the call, as no frame runs in between.
    runSeconds(3);
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 1);
    EXPECT_FALSE(ZamanYonetici::Kilitli("bolumsonu"));

    manager().OlumSonrasiDevam();
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 2);
    EXPECT_TRUE(ZamanYonetici::Kilitli("bolumsonu"));
}

TEST_F(Level, ACompletionAskedForWhileDeadIsKeptForTheRevival)
{
    manager().OnPlayerDied();
    manager().OnLevelComplete();
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 1);
    manager().OlumSonrasiDevam();
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 2);
    EXPECT_TRUE(ZamanYonetici::Kilitli("bolumsonu"));
}

TEST_F(Level, ABossVictoryAfterARevivalCompletesWhenItFallsDue)
{
    manager().BossZaferi(3);
    manager().OnPlayerDied();
    runSeconds(1);
    manager().OlumSonrasiDevam();
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 1);
    // The second spent dead counts towards the delay: 1 and 2.1 s together pass the 3 s.
    runSeconds(2.1f);
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 2);
}

TEST_F(Level, OnlyAnUnbrokenSlowMotionIsEndedByTheWatchdog)
{
    // Slow motion has run for 6 s in all, but the stretch at full speed starts the count again, so
    // after the last 3 s it is still allowed. Another 1.1 s make 4.1 s unbroken, and the watchdog
    // sets the scale back to 1.
    for (const float scale : {0.5f, 1.0f, 0.5f}) {
        clocks::setScale(scale);
        runSeconds(3);
    }
    EXPECT_EQ(clocks::scale(), 0.5f);
    runSeconds(1.1f);
    EXPECT_EQ(clocks::scale(), 1);
}

TEST_F(Level, RestartingFromThePauseMenuKeepsTheCheckpointAndOtherwiseForgetsIt)
{
    KontrolNoktasi::Kaydet("Level1_Vitrin", {1, 2, 3});
    tap(findObject("DuraklatButonu"));
    tap(findObject("Btn_RESTART"));
    runFrames(2);
    EXPECT_THAT(findObject("Player")->position(), isNear({1, 2, 3}));
    EXPECT_FALSE(PauseMenu::Acik());

    // The same level restarted through the manager drops the checkpoint, so the player is back at
    // the origin.
    manager().RestartLevel();
    runFrames(2);
    EXPECT_THAT(findObject("Player")->position(), isNear({0, 0, 0}));
}

TEST_F(Level, TheBackKeyClosesTheSettingsBeforeItResumes)
{
    pressBack();
    tap(findObject("Btn_SETTINGS"));
    ASSERT_TRUE(AyarlarMenu::PanelAcik());
    EXPECT_FALSE(findObject("Btn_SETTINGS"));
    EXPECT_TRUE(findObject("DuraklatPanel")) << "its shade stays behind the settings";

    pressBack();
    EXPECT_FALSE(AyarlarMenu::PanelAcik());
    EXPECT_TRUE(findObject("Btn_SETTINGS"));
    // The first press closed only the settings; the pause beneath still holds the clock at zero.
    EXPECT_EQ(clocks::scale(), 0);

    pressBack();
    EXPECT_EQ(clocks::scale(), 1);
}

TEST_F(Level, TheBrightnessPreviewShowsTheGameWithoutThePauseShade)
{
    pressBack();
    tap(findObject("Btn_SETTINGS"));
    tap(findObject("GoruntuAyarlariButonu"));
    tap(findObject("Onizleme"));
    EXPECT_FALSE(findObject("DuraklatPanel"));

    tap(findObject("Onizleme"));
    EXPECT_TRUE(findObject("DuraklatPanel"));
    // One press leaves the display settings and the next leaves the settings, which uncovers the
    // pause menu's buttons.
    pressBack();
    pressBack();
    EXPECT_TRUE(findObject("Btn_SETTINGS"));
}

TEST_F(Level, LosingFocusPausesUnlessAnotherScreenAlreadyHas)
{
    // Another holder, "kart", has stopped the time, so losing focus must not open the pause menu
    // over it. Once it lets go, the same event does.
    ZamanYonetici::Durdur("kart", true);
    frame::notifyFocus(false);
    runFrames();
    EXPECT_FALSE(PauseMenu::Acik());
    EXPECT_FALSE(findObject("DuraklatButonu"));

    ZamanYonetici::Durdur("kart", false);
    frame::notifyFocus(false);
    EXPECT_TRUE(PauseMenu::Acik());
}
