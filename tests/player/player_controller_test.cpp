/*
 * Steers a player with real touches, one finger on a virtual stick and another for looking, and
 * checks how he walks, jumps, falls and aims. The fixture puts the stick's zone over the left 40 %
 * of the screen and leaves the rest for looking. Movement tests push the stick or call the body
 * directly, then run frames and read its position or speed.
 */
#include "platform/host/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "player/virtual_joystick.h"
#include "support/bare_player.h"
#include "support/touches.h"

namespace {

/// With a stick over the left of the screen, on a canvas whose units are pixels.
class Controls : public BarePlayer {
protected:
    // Inside the stick's zone, which ends at 0.4 * 1280 = 512; the look spot at 900 is outside it.
    static constexpr Vec2 thumb{200, 200};
    static constexpr Vec2 lookSpot{900, 400};
    static constexpr int lookFinger = 1;

    void SetUp() override
    {
        BarePlayer::SetUp();
        const auto canvas = ui::overlay("Canvas", 0, Vec2(0)).touchable();
        const auto zone = ui::image(canvas, "Zone", colors::clear).span({0, 0}, {0.4f, 1});
        const auto base = ui::image(zone, "Base").size(220, 220);
        stick = zone.object()->add<VirtualJoystick>([&](VirtualJoystick& it) {
            it.background = base;
            it.handle = ui::image(base, "Handle");
        });
    }

    // The base is 220 wide, so a deflection of 1 is 110 pixels. The finger stays down afterwards,
    // and the caller lifts it if the stick is to be let go.
    static void pushStick(Vec2 deflection)
    {
        pressAt(thumb);
        dragTo(thumb + deflection * 110.0f);
    }

    static void swipe(Vec2 delta)
    {
        pressAt(lookSpot, lookFinger);
        dragTo(lookSpot + delta, lookFinger);
        liftFinger(lookFinger);
    }

    // Signed, so that a small turn to the left does not read as nearly 360.
    float yaw() const { return deltaAngle(0, player->eulerAngles().y); }

    Ref<VirtualJoystick> stick;
};

TEST_F(Controls, TheStickKeepsItsFingerAndLetsGoOnAPause)
{
    pushStick({0.575f, 0});
    // Not proportional: 0.575 reads as 0.5, which fits a dead zone of 0.15, since (0.575 - 0.15) /
    // 0.85 = 0.5.
    EXPECT_NEAR(stick->InputDirection().x, 0.5f, 1e-3f);

    // A second finger in the zone must not take over the stick, and the first keeps it even far
    // outside the zone, where the result is held at length 1.
    pressAt({100, 500}, 2);
    dragTo({0, 500}, 2);
    liftFinger(2);
    dragTo({1200, 200});
    EXPECT_EQ(stick->InputDirection(), Vec2(1, 0));

    // The finger is still down, but a pause has to zero the stick, or he would run on when play
    // resumes.
    clocks::setScale(0);
    runFrames();
    EXPECT_EQ(stick->InputDirection(), Vec2(0));
}

TEST_F(Controls, ThePlayersOwnLayoutKeepsTheBaseInPlaceAndTakesTouchesOnlyOnIt)
{
    const Vec2 home = stick->background->screenPosition();
    stick->YerlesimUygula(true, 0.8f);
    EXPECT_EQ(stick->background->screenPosition(), home);
    EXPECT_FALSE(ui::hitAt({20, 20}));
    // Pressed 20 to the right of the centre. The result is straight up, so in this layout the
    // direction is measured from the base's centre, not from where the finger landed.
    pressAt(home + Vec2(20, 0));
    dragTo(home + Vec2(0, 110));
    EXPECT_EQ(stick->InputDirection(), Vec2(0, 1));

    stick->YerlesimUygula(false, 1);
    EXPECT_EQ(stick->background->screenPosition(), home);
    EXPECT_TRUE(ui::hitAt({20, 20}));
}

TEST_F(Controls, HeRunsWhereHeLooksAndStopsQuickly)
{
    pushStick({0, 1});
    // A pixel turns him by 0.18 * 1.5 = 0.27 degrees, so this is a quarter turn to the right, and
    // forward on the stick becomes +x.
    swipe({90 / 0.18f / 1.5f, 0});
    runSeconds(0.3f);
    EXPECT_THAT(body->YatayHiz(), isNear({8, 0, 0}, 0.01f));
    liftFinger();
    runSeconds(0.08f);
    EXPECT_FALSE(body->IsMoving());
}

TEST_F(Controls, HeStaysOnTheGroundRunningDownASlope)
{
    addRamp({0, 0, 2}, 30, 20);
    player->setPosition({0, 8.5f, 16});
    // Lets him drop onto the ramp before he starts to run.
    runSeconds(0.6f);
    pushStick({0, -1});
    EXPECT_FALSE(runUntil([&] { return body->Havada(); }, 1.5f));
    // Without this, a player who never moved would pass as well.
    EXPECT_LT(player->position().y, 2);
}

TEST_F(Controls, AJumpReachesItsHeightOnceAndAnEarlyPressWaitsForTheLanding)
{
    int jumps = 0;
    body->Ziplandi.subscribe(body, [&] { ++jumps; });
    body->Zipla();
    runFrames(2);
    // Pressed in mid-air, so it must not give a second jump.
    body->Zipla();
    runUntil([&] { return body->DikeyHiz() < 0; });
    EXPECT_NEAR(player->position().y, 1.9f, 0.1f);
    EXPECT_EQ(jumps, 1);

    runUntil([&] { return player->position().y < 0.4f; });
    // Pressed just before he touches down. The request is kept and carried out on landing, within
    // 0.15 s.
    body->Zipla();
    runSeconds(0.15f);
    EXPECT_EQ(jumps, 2);
}

/// A slow phone and a fast one jump alike: a ledge within the jump's height is in reach at any
/// frame rate.
TEST_F(Controls, AJumpRisesToItsHeightAtAnyFrameRate)
{
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        const float ground = player->position().y;
        float top = ground;
        body->Zipla();
        // The first two frames are allowed without a look at the ground, as he may not have left
        // it yet. Two seconds are the limit if he never lands.
        for (int frame = 0; frame < 2 * rate && (frame < 2 || body->Havada()); ++frame) {
            frame::step(1.0f / float(rate));
            top = std::max(top, player->position().y);
        }
        EXPECT_NEAR(top - ground, body->ziplamaYuksekligi, 0.03f);
        runSeconds(0.3f);
    }
}

TEST_F(Controls, ALedgeForgivesALateJumpAndALongFallIsUndone)
{
    // With the floor gone he is already falling, but for a moment he may still jump as if from the
    // edge.
    floor->setActive(false);
    runSeconds(0.08f);
    body->Zipla();
    runFrames();
    EXPECT_GT(body->DikeyHiz(), 9);

    ASSERT_TRUE(runUntil([&] { return player->position().y < -11; }));
    // Below about -11 he is put back above the ground, without the speed of the fall.
    ASSERT_TRUE(runUntil([&] { return player->position().y > 0; }, 0.2f));
    EXPECT_EQ(body->DikeyHiz(), 0);
}

TEST_F(Controls, AWeakerSlowProlongsAStrongerOneWithoutSofteningIt)
{
    pushStick({0, 1});
    body->YavaslatmaUygula(0.5f, 0.2f);
    // The slow of 0.5 would have ended at 0.2 s. The weaker one extends it to 1 s at its full
    // strength; were it replaced, the ratio would read 0.7.
    body->YavaslatmaUygula(0.3f, 1);
    runSeconds(0.9f);
    EXPECT_NEAR(body->HizOrani(), 0.5f, 1e-3f);
    runSeconds(0.3f);
    EXPECT_NEAR(body->HizOrani(), 1, 1e-3f);
}

TEST_F(Controls, DraggingWhileFiringKeepsTheKickOutOfTheAim)
{
    shake->AtesKick(2);
    runFrames(3);
    // A tiny look movement while the kick still lifts the view. The aim must not absorb the kick,
    // so the direction without it stays level and the view later returns there.
    look->HariciBakis(0, 1e-3f);
    EXPECT_GT(eye->forward().y, 0.01f);
    EXPECT_THAT(shake->KicksizIleri(eye), isNear(axis::forward));
    runSeconds(1.5f);
    EXPECT_THAT(eye->forward(), isNear(axis::forward));
}

TEST_F(Controls, AnEnemyInSightSlowsTheTurnUnlessTheFingerFlicks)
{
    // Gives the turn as a share of the plain one: 5 pixels are 1.35 degrees, and 0.55 means about
    // 0.74 of them. Rotation is reset first so that turns do not add up.
    const auto turnedBy = [&](float pixels) {
        player->setRotation(Quat());
        runSeconds(0.3f);
        swipe({pixels, 0});
        return yaw() / (pixels * 1.5f * 0.18f);
    };
    addDummy({0, player->position().y + eyeHeight - 1, 20});
    EXPECT_NEAR(turnedBy(5), 0.55f, 0.01f);
    EXPECT_NEAR(turnedBy(100), 1, 0.01f);
    // The wall at 10 hides the enemy at 20, and the slowdown must go with the line of sight.
    addBlock({0, 2, 10}, {4, 4, 1});
    EXPECT_NEAR(turnedBy(5), 1, 0.01f);
}

TEST(LookSensitivity, AnOldStoredValueIsConvertedOnceAndWritesAreClamped)
{
    screen::resize(1280, 720);
    // An old value of 2 is read as 2 / 1.5 = 1.333. The stored flag marks it as converted, so that
    // later reads do not divide again.
    prefs::setFloat("ZIVO_Sens", 2);
    EXPECT_NEAR(MobileLookController::SensCarpani(), 1.333f, 1e-3f);
    EXPECT_TRUE(prefs::getBool("ZIVO_SensOlcekGoc"));
    MobileLookController::SetSensCarpani(10);
    EXPECT_EQ(prefs::getFloat("ZIVO_Sens"), 4);
}

}  // namespace
