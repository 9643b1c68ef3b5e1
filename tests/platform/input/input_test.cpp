/*
 * Checks how injected touches, keys and typing turn into the input state of each frame. Injected
 * events wait until a frame is stepped, so the tests inject first, call nextFrame and then read
 * the input.
 */
#include "platform/input/input.h"

#include "platform/input/inject.h"
#include "platform/scene/frame.h"

#include <gmock/gmock.h>

namespace {

using enum TouchPhase;

void nextFrame()
{
    frame::step(1.0f / 60);
}

/// The phases that a finger goes through until it is gone or at rest.
std::vector<TouchPhase> phasesOf(int finger)
{
    std::vector<TouchPhase> phases;
    do {
        // Stepping comes before reading, so the first phase listed belongs to the frame after the
        // injection.
        nextFrame();
        if (const Touch* touch = input::findTouch(finger))
            phases.push_back(touch->phase);
        else
            break;
    } while (phases.back() != Stationary);
    return phases;
}

TEST(Input, TwoTapsWithinOneFrameAreBothSeenWhole)
{
    for (int tap = 0; tap < 2; ++tap) {
        inject::press(3, {10, 10});
        inject::release(3);
    }
    EXPECT_TRUE(input::touches().empty());
    // Each phase gets a frame of its own, so the two taps take four frames and none is lost.
    EXPECT_THAT(phasesOf(3), testing::ElementsAre(Began, Ended, Began, Ended));
}

TEST(Input, MovesWithinAFrameAddUpForEachFinger)
{
    inject::press(7, {0, 0});
    inject::press(2, {50, 50});
    nextFrame();
    inject::move(7, {4, 0});
    inject::move(7, {6, 3});
    // Finger 9 was never pressed, so its move adds no touch.
    inject::move(9, {1, 1});
    nextFrame();

    const std::span<const Touch> touches = input::touches();
    ASSERT_EQ(touches.size(), 2);
    EXPECT_EQ(touches[0].id, 7);
    EXPECT_EQ(touches[0].phase, Moved);
    // The delta runs from the position at the last frame, (0, 0), not from the move before.
    EXPECT_EQ(touches[0].delta, Vec2(6, 3));
    EXPECT_EQ(touches[1].phase, Stationary);
}

TEST(Input, CancellingLetsGoOfHeldFingersAndForgetsComingOnes)
{
    inject::press(0, {5, 5});
    nextFrame();
    inject::press(1, {9, 9});
    inject::cancelAll();

    EXPECT_THAT(phasesOf(0), testing::ElementsAre(Cancelled));
    EXPECT_TRUE(input::touches().empty());
}

TEST(Input, PressesAndTheBackKeyLastOneFrameAndARestingFingerIsNoPress)
{
    inject::press(0, {});
    inject::back();
    nextFrame();
    EXPECT_TRUE(input::pressBegan());
    EXPECT_TRUE(input::backPressed());

    inject::rest(1, {});
    nextFrame();
    EXPECT_FALSE(input::pressBegan());
    EXPECT_FALSE(input::backPressed());
}

TEST(Input, ErasingTakesBackWholeCharactersInTheOrderTyped)
{
    inject::erase();
    inject::type("aş");
    inject::erase();
    inject::type("ğ");
    nextFrame();

    // The first erase finds no typed text and counts as a press; the second takes back ş, both its
    // bytes, and is not counted.
    EXPECT_EQ(input::erasePresses(), 1);
    EXPECT_EQ(input::typedText(), "ağ");
}

}  // namespace
