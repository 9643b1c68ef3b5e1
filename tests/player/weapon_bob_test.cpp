#include "platform/host/screen.h"
#include "player/weapon_bob.h"
#include "support/matchers.h"
#include "support/touches.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec3 rest{0.2f, -0.2f, 0.5f};

/// A holder under a camera with no player: nothing moves it but the breath and the fingers.
class WeaponBobAlone : public testing::Test {
protected:
    void SetUp() override
    {
        holder = Object::create("Weapon Holder", Object::create("Camera"));
        holder->setLocalPosition(rest);
        holder->add<WeaponBob>();
        runFrames();
    }

    Vec3 offset() const { return glm::abs(holder->localPosition() - rest); }

    /// Strokes across the screen at `height`, from `from` to `to` (shares of its width), and
    /// returns the largest offset seen on each axis.
    Vec3 swipe(float from, float to, int strokes)
    {
        const Vec2 screenSize = screen::size();
        Vec3 most{0};
        for (int i = 0; i < strokes; ++i) {
            pressAt(screenSize * Vec2(from, 0.5f));
            for (int step = 1; step <= 8; ++step) {
                dragTo(screenSize * Vec2(lerp(from, to, float(step) / 8), 0.5f));
                most = glm::max(most, offset());
            }
            liftFinger();
        }
        return most;
    }

    Ref<Object> holder;
};

}  // namespace

TEST_F(WeaponBobAlone, BreathesWhenStillAndSwaysOnlyFromTheLookSideUpToItsLimit)
{
    Vec3 most{0};
    for (int frame = 0; frame < 300; ++frame) {
        runFrames();
        most = glm::max(most, offset());
    }
    EXPECT_LT(most.x, 1e-6f);
    EXPECT_GT(most.y, 0.003f);
    EXPECT_LE(most.y, 0.0035f);

    EXPECT_LT(swipe(0.05f, 0.4f, 3).x, 1e-6f);
    const float sway = swipe(0.5f, 0.99f, 6).x;
    EXPECT_GT(sway, 0.045f);
    EXPECT_LE(sway, 0.05f + 1e-5f);
}

TEST_F(WeaponBobAlone, ALongFrameEasesNoMoreThanAThirtiethOfASecondAndABadPoseIsMended)
{
    holder->setLocalPosition(rest + Vec3(1, 0, 0));
    frame::step(0.25f);
    EXPECT_NEAR(holder->localPosition().x - rest.x, std::exp(-11.0f / 30), 0.005f);

    holder->setLocalPosition(Vec3(std::nanf("")));
    runFrames();
    EXPECT_THAT(holder->localPosition(), isNear(rest, 0.004f));
}
