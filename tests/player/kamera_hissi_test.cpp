/*
 * Runs the camera effects on a bare player and checks that shakes, dashes and landings move the
 * view and then give it back unchanged. The fixture installs the dash system on top of the player,
 * and each test triggers an effect, lets time pass and reads the eye, its parent or the field of
 * view. At rest the field of view is 60.
 */
#include "platform/ui/image.h"
#include "player/kamera_hissi.h"
#include "player/ultra_hareket.h"
#include "player/weapon_bob.h"
#include "support/bare_player.h"

namespace {

class CameraFeel : public BarePlayer {
protected:
    void SetUp() override
    {
        // The player has to exist before the movement system is installed, and two frames let both
        // start.
        BarePlayer::SetUp();
        UltraHareket::Kur();
        runFrames(2);
    }

    void dashRight()
    {
        UltraHareket::Ornek->Atil(axis::right);
        runFrames();
    }
};

TEST_F(CameraFeel, AWeakerShakeDoesNotReplaceAStrongerOne)
{
    const auto atRest = [&] {
        return distance(eye->localPosition(), Vec3(0, eyeHeight, 0)) < 1e-5f;
    };
    shake->Shake(1, 1);
    runSeconds(0.3f);
    // At 0.3 s the first shake is still the stronger, so this one must not cut it short, and the
    // eye still moves at 0.5 s. By then the first has faded enough to be replaced, and the short
    // one is over 0.1 s later.
    shake->Shake(0.05f, 0.3f);
    runSeconds(0.2f);
    EXPECT_FALSE(atRest());
    shake->Shake(0.05f, 0.3f);
    runSeconds(0.1f);
    EXPECT_TRUE(atRest());
}

TEST_F(CameraFeel, ADashWidensAndRollsTheViewUntilTheFeelIsSwitchedOff)
{
    dashRight();
    EXPECT_GT(camera->fieldOfView, 67);
    // Euler angles can read 357 for a roll of -3, so the signed difference from 0 is compared.
    EXPECT_LT(deltaAngle(0, eye->eulerAngles().z), -2);
    const Ref<Image> lines = findObject("Cizgiler")->get<Image>();
    EXPECT_TRUE(lines->isEnabled());
    // Faint at most, and in steps of a fortieth, so that the image changes seldom.
    EXPECT_GT(lines->color.a, 0.2f);
    EXPECT_LE(lines->color.a, 0.3f);
    EXPECT_FLOAT_EQ(lines->color.a * 40, std::round(lines->color.a * 40));

    KameraHissi::SetAcik(false);
    // The field of view has to be back within one frame, while the roll and the lines get 1.5 s.
    runFrames();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    runSeconds(1.5f);
    EXPECT_EQ(eye->parent()->localRotation(), Quat());
    EXPECT_FALSE(lines->isEnabled());
}

TEST_F(CameraFeel, AScriptsZoomDoesNotBakeADashIntoTheFieldOfView)
{
    dashRight();
    // The value saved here still includes the dash's widening, as a script's would. When it is
    // written back later, it must not become the new normal: the view still settles at 60.
    const float found = std::exchange(camera->fieldOfView, 30.0f);
    dashRight();
    dashRight();
    EXPECT_EQ(camera->fieldOfView, 30);
    camera->fieldOfView = found;
    runSeconds(1);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
}

TEST_F(CameraFeel, AHardLandingDipsTheViewAndTheGun)
{
    const Ref<Object> holder = Object::create("Weapon Holder", eye);
    holder->add<WeaponBob>();
    player->setPosition({0, 10, 0});
    // Lets the body leave the floor first, or the wait could end at once on the contact from
    // before the lift.
    runFrames(2);
    ASSERT_TRUE(runUntil([&] { return body->Zeminde(); }));
    runSeconds(0.12f);
    EXPECT_LT(eye->parent()->localPosition().y, -0.03f);
    EXPECT_LT(holder->localPosition().y, -0.01f);
    runSeconds(2);
    EXPECT_THAT(eye->parent()->localPosition(), isNear(Vec3(0)));
    // The gun gets a wider tolerance than the view, 4 mm.
    EXPECT_THAT(holder->localPosition(), isNear(Vec3(0), 0.004f));
}

}  // namespace
