/*
 * Tests the dash, the ground pound, the punch that can parry, and the buttons for them. Most tests
 * use a bare player, call Atil, Cakil or Vur directly and let a stretch of time run before reading
 * positions, charges or lost health. The last one plays a real endless run by script commands,
 * because there the dash has one charge and a long refill shown on its button. UltraHareket is
 * reached through its static Ornek, which is read after Kur.
 */
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/kampanya_zipla_butonu.h"
#include "player/savusturma.h"
#include "player/ultra_buton.h"
#include "player/ultra_hareket.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_player.h"
#include "support/driven_game.h"
#include "support/touches.h"

namespace {

class Moves : public BarePlayer {
protected:
    void SetUp() override
    {
        BarePlayer::SetUp();
        UltraHareket::Kur();
        ultra = UltraHareket::Ornek;
        fist = player->get<Savusturma>();
        runFrames();
    }

    Ref<UltraHareket> ultra;
    Ref<Savusturma> fist;
};

TEST_F(Moves, ADashIsLevelInvulnerableAndLeavesMomentum)
{
    // The upward 5 is dropped: the player ends at height 0 and moves along x alone. The damage on
    // the next line falls within the dash and must not count.
    ultra->Atil({1, 5, 0});
    health->TakeDamage(10);
    runFrames(10);
    EXPECT_THAT(player->position(), isNear({3.84f, 0, 0}, 0.06f));
    // After the dash a level speed of 10 remains instead of a dead stop.
    EXPECT_THAT(body->YatayHiz(), isNear({10, 0, 0}));
    EXPECT_EQ(lost(health), 0);
}

TEST_F(Moves, ADashNeedsAWholeChargeAndARunningGame)
{
    // A dash asked for during a pause is refused and costs no charge. The same key, "test", has to
    // be given to lift the pause.
    ZamanYonetici::Durdur("test", true);
    ultra->Atil();
    ZamanYonetici::Durdur("test", false);
    EXPECT_EQ(ultra->Sarj(), 3);

    // One call more than there are charges: the fourth is refused and does not take the count
    // below zero. One charge then comes back in 0.95 seconds.
    for (int i = 0; i < 4; ++i)
        ultra->Atil();
    EXPECT_EQ(ultra->Sarj(), 0);
    runSeconds(0.95f);
    EXPECT_NEAR(ultra->Sarj(), 1, 0.01f);
}

TEST_F(Moves, APoundHitsEachEnemyOnceByDistanceAndAQuickJumpBounces)
{
    const Ref<HealthSystem> near = addDummy({1.8f, 0, 0});
    // An extra collider on the same enemy: a pound that counted colliders instead of enemies could
    // hurt it twice.
    near->object()->add<BoxCollider>();
    const Ref<HealthSystem> edge = addDummy({0, 0, 4.6f});
    ultra->Cakil();
    // On the ground a pound does not start; the one below is asked for in mid-air.
    EXPECT_FALSE(ultra->Cakiliyor());

    body->Zipla();
    runSeconds(0.3f);
    ultra->Cakil();
    ASSERT_TRUE(runUntil([&] { return !ultra->Cakiliyor(); }, 0.2f));
    EXPECT_EQ(lost(near), 28);
    EXPECT_EQ(lost(edge), 18);

    body->Zipla();
    runFrames();
    // The first moment of falling marks the top of the jump, where the height is read.
    runUntil([&] { return body->DikeyHiz() < 0; });
    EXPECT_NEAR(player->position().y, 5.2f, 0.2f);
}

TEST_F(Moves, AParryComesBeforeAPunchAndSendsTheShotAtAnEnemy)
{
    const Ref<HealthSystem> shooter = addDummy({6, 0, 20});
    // Health is lowered first so that the 12 points a parry gives back can be seen.
    health->currentHealth = 50;
    addShot({0, eyeHeight, 2})->Init(10, axis::back, false);
    fist->Vur();
    runSeconds(1.5f);
    EXPECT_EQ(health->currentHealth, 62);
    // The shot's 10 damage comes back threefold. The shooter stands about 17 degrees off straight
    // ahead, so a shot merely turned round would miss him.
    EXPECT_EQ(lost(shooter), 30);
}

TEST_F(Moves, APunchLandsPointBlankAndThenCoolsDown)
{
    const Ref<HealthSystem> enemy = addDummy({0, 0, 0.95f});
    // This enemy shot is near but flying away to the side, and it must not turn the punch into a
    // parry.
    addShot({3, eyeHeight, 1})->Init(10, axis::right, false);
    fist->Vur();
    runSeconds(0.3f);
    // Too early: 0.3 seconds after the first punch this one does nothing, while the one at 0.5
    // seconds lands.
    fist->Vur();
    EXPECT_EQ(lost(enemy), 22);
    runSeconds(0.2f);
    fist->Vur();
    EXPECT_EQ(lost(enemy), 44);
}

TEST_F(Moves, TheButtonsAreCopiedFromALateJumpButtonAndDoNotJump)
{
    const auto canvas = ui::overlay("Canvas", 0).touchable();
    // The jump button appears after Kur has run, so the move buttons can only be made by a later
    // look for it; the wait below leaves time for that.
    const Ref<Object> jump = ui::button(canvas, "ZiplaButton");
    jump->add<KampanyaZiplaButonu>()->oyuncu = body;
    int jumps = 0;
    body->Ziplandi.subscribe(body, [&] { ++jumps; });
    runSeconds(1.1f);
    ASSERT_TRUE(findObject("CakilButonu") && findObject("YumrukButonu"));

    tap(findObject("AtilButonu"));
    EXPECT_EQ(findObject("AtilButonu")->get<UltraButon>()->Sayac->text, "2");
    // A copy that had kept the jump button's behaviour would have made the player jump here.
    EXPECT_EQ(jumps, 0);
    runSeconds(0.3f);
    tap(jump);
    EXPECT_EQ(jumps, 1);
}

using EndlessMoves = DrivenGame;

TEST_F(EndlessMoves, TheOneDashOfARunCountsDownItsRefillOnAFadedButton)
{
    run("load SonsuzMod\nautoplay 6\ninvulnerable on");
    // A level gained would pause the run and stop the refill's clock: leave nothing to kill.
    for (int second = 0; second < 10 && findFirst<SonsuzKartUI>()->Acik(); ++second)
        run("autoplay 1");
    findFirst<SonsuzSpawner>()->setEnabled(false);
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler)
        if (enemy)
            destroy(enemy->object());
    ASSERT_FALSE(findFirst<SonsuzKartUI>()->Acik());
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    // The bot may have dashed.
    for (int second = 0; second < 46 && moves->Sarj() < 1; ++second)
        run("wait 1");
    run("wait 0.1");
    EXPECT_EQ(moves->Sarj(), 1) << "a run clamps the three charges to one";
    const Ref<Label> counter = findObject("AtilButonu")->get<UltraButon>()->Sayac;
    const Ref<Image> frame = findObject("AtilButonu")->findChild("HudCerceve")->get<Image>();
    ASSERT_TRUE(counter && frame);
    EXPECT_EQ(counter->text, "");
    const float lit = frame->color.a;

    moves->Atil(axis::forward);
    run("wait 0.1");
    // The count is rounded up: 44.9 seconds left read as 45. After 44.6 seconds 0.4 are left and
    // it reads 1; after 45.1 the charge is back and the text is empty.
    EXPECT_EQ(counter->text, "45");
    EXPECT_LT(frame->color.a, lit);
    run("wait 44.5");
    EXPECT_EQ(counter->text, "1");
    run("wait 0.5");
    EXPECT_EQ(counter->text, "");
    EXPECT_EQ(frame->color.a, lit);
}

}  // namespace
