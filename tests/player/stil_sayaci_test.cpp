/*
 * Drives the style meter through its static calls and checks points, rank and the texts on screen.
 * Points come from kills or straight from Ekle, which may also carry a label; hits and time take
 * them away. StilSayaci keeps its state in statics, so the fixture resets it before each test. The
 * last two tests watch the opacity of the meter's UiGroup while the pause panel or the HUD's own
 * group changes.
 */
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "player/stil_sayaci.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "support/bare_player.h"

namespace {

class Style : public BarePlayer {
protected:
    // The language is fixed first because the tests compare Turkish labels letter for letter. The
    // reset comes before Hazirla, and the wait lets the meter settle before points are counted.
    void SetUp() override
    {
        BarePlayer::SetUp();
        Dil::SetKod(Dil::Turkce);
        player->add<WeaponSystem>([](WeaponSystem& guns) { guns.weapons.resize(2); });
        StilSayaci::Sifirla();
        StilSayaci::Hazirla();
        runSeconds(1.5f);
    }

    /// The points for killing it.
    static float kill(Ref<HealthSystem> enemy)
    {
        // No frame runs between the two readings, so the steady drain of points does not enter the
        // difference.
        const float before = StilSayaci::Puan();
        enemy->SenaryoOlumu();
        return StilSayaci::Puan() - before;
    }
};

TEST_F(Style, KillsWithOneGunPayLessAndLess)
{
    // Each further kill pays 0.8 of the one before: 50, 40, 32, 25.6, 20.48. The next would be
    // 16.38, but the pay stops falling at 17.5, which is 0.35 of 50. The 0.7 seconds between kills
    // keep the quick-kill bonus out of the sums.
    for (const float points : {50.0f, 40.0f, 32.0f, 25.6f, 20.48f, 17.5f, 17.5f}) {
        EXPECT_NEAR(kill(addDummy({0, 0, 9}, 100)), points, 0.01f);
        runSeconds(0.7f);
    }
}

TEST_F(Style, OnlyAFreshMarkEarnsItsBonusAndQuickKillsEarnAnother)
{
    const Ref<HealthSystem> stale = addDummy({0, 0, 9}, 100);
    StilSayaci::Isaretle(stale, StilKaynak::Yumruk);
    runSeconds(0.3f);
    // The mark is 0.3 seconds old by now and earns nothing.
    EXPECT_EQ(kill(stale), 50);

    const Ref<HealthSystem> punched = addDummy({3, 0, 9}, 100);
    StilSayaci::Isaretle(punched, StilKaynak::Yumruk);
    // Killed at once after its mark and right after the other kill, so both bonuses, 25 and 35,
    // come on top. The base is a full 50, not the 40 of a repeated gun.
    EXPECT_EQ(kill(punched), 50 + 25 + 35);
    runSeconds(0.4f);
    EXPECT_THAT(ui::visibleTexts(), testing::IsSupersetOf({"C", "+ ÇOKLU", "+ YUMRUK"}));
}

TEST_F(Style, PointsAreCappedLostToHitsAndDrainByRank)
{
    StilSayaci::Ekle(5000);
    EXPECT_EQ(StilSayaci::RUTBE[StilSayaci::Rutbe()], "ZAMANSIZ");
    health->TakeDamage(10);
    EXPECT_EQ(StilSayaci::Puan(), 1075);
    runSeconds(0.4f);
    // At the top rank the drain is 71 points a second, so 0.4 seconds take 28.4 of the 1075 left
    // after the hit.
    EXPECT_NEAR(StilSayaci::Puan(), 1075 - 0.4f * 71, 0.1f);
}

TEST_F(Style, ARepeatedLabelRefreshesItsLineAndAFifthTakesTheOldest)
{
    StilSayaci::Ekle(300, StilSayaci::ETIKET_EZME);
    StilSayaci::Ekle(1, StilSayaci::ETIKET_EZME);
    runSeconds(0.4f);
    EXPECT_EQ(std::ranges::count(ui::visibleTexts(), "+ EZME"), 1);

    // With EZME already shown these make five labels for four lines, so the oldest has to go.
    for (const std::string_view label : {StilSayaci::ETIKET_YUMRUK, StilSayaci::ETIKET_HAVADA,
                                         StilSayaci::ETIKET_COKLU, StilSayaci::ETIKET_INFAZ})
        StilSayaci::Ekle(1, label);
    runFrames();
    const std::vector<std::string> shown = ui::visibleTexts();
    EXPECT_THAT(shown, testing::Not(testing::Contains("+ EZME")));
    EXPECT_THAT(shown, testing::IsSupersetOf({"+ YUMRUK", "+ HAVADA", "+ ÇOKLU", "+ İNFAZ"}));
}

// The meter's canvas lies above the HUD's, where the pause panel is drawn.
TEST_F(Style, TheMeterMakesWayForThePausePanelAndComesBackAfterIt)
{
    ui::overlay("Canvas", 0).touchable();
    const Ref<PauseMenu> menu = Object::create("PauseMenu")->add<PauseMenu>();
    StilSayaci::Ekle(300);
    runSeconds(0.5f);
    const Ref<UiGroup> meter = findObject("StilSayaci/StilHUD")->get<UiGroup>();
    // Without this check, a meter that had never appeared would pass the test for zero below.
    ASSERT_EQ(meter->alpha, 1);
    menu->Duraklat();
    runFrames(2);
    EXPECT_EQ(meter->alpha, 0);
    EXPECT_THAT(ui::visibleTexts(), testing::Not(testing::Contains("B")));
    menu->DevamEt();
    runSeconds(0.5f);
    EXPECT_EQ(meter->alpha, 1);
}

// A boss's intro and his card take the HUD away while their black bands are in: the meter, on a
// canvas of its own, goes with it rather than stand half under the top band.
TEST_F(Style, TheMeterGoesWithTheHudAndComesBackWithIt)
{
    const Ref<UiGroup> hud = ui::overlay("Canvas", 0).object()->getOrAdd<UiGroup>();
    StilSayaci::Ekle(300);
    runSeconds(0.5f);
    const Ref<UiGroup> meter = findObject("StilSayaci/StilHUD")->get<UiGroup>();
    ASSERT_EQ(meter->alpha, 1);
    hud->alpha = 0;
    runFrames();
    EXPECT_EQ(meter->alpha, 0);
    EXPECT_THAT(ui::visibleTexts(), testing::Not(testing::Contains("B")));
    // A half-faded HUD shows that the meter copies the group's alpha and does not merely switch on
    // and off.
    hud->alpha = 0.5f;
    runFrames();
    EXPECT_EQ(meter->alpha, 0.5f);
    hud->alpha = 1;
    runFrames();
    EXPECT_EQ(meter->alpha, 1);
}

}  // namespace
