/*
 * Feeds key names and mouse motion to StandInFingers and checks the touches that come out on a
 * 1280 by 720 canvas. The controls log a press as "+Name" and a release as "-Name" in one shared
 * list, so a test can read what the interface received and in what order. Each step() runs
 * update() ahead of the frame, so that the frame works with the touches just placed.
 */
#include "app/stand_in_fingers.h"

#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "platform/ui/builder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class StandIns : public testing::Test {
protected:
    StandIns()
    {
        hud = ui::overlay("Canvas", 0, {1280, 720}).touchable();
        const Ref<Object> zone = control("Zone", {300, 300}).size(600, 600);
        ui::image(zone, "Joystickbg").size(168, 168).group(1, false);
        control("FireButton", {1130, 180});
        control("ZiplaButton", {1170, 300});
        control("CarkButonu", {1220, 60});
        step();
    }

    ui::Builder<Image> control(const std::string& name, Vec2 position)
    {
        const auto image = ui::image(hud, name).anchor(ui::bottomLeft).at(position).touchable();
        const Ref<PointerRelay> relay = image.with<PointerRelay>();
        // The name is captured by copy, because the parameter is gone by the time a press arrives.
        relay->pressed.subscribe(
            hud, [this, name](const PointerEvent&) { events.push_back("+" + name); });
        relay->released.subscribe(
            hud, [this, name](const PointerEvent&) { events.push_back("-" + name); });
        return image;
    }

    void step(int frames = 1)
    {
        for (; frames > 0; --frames) {
            fingers.update();
            frame::step(1.0f / 60);
        }
    }

    void key(std::string_view name, bool down)
    {
        fingers.onKey(name, down);
        step(2);
    }

    StandInFingers fingers;
    Ref<Object> hud;
    std::vector<std::string> events;
};

TEST_F(StandIns, WalkingFiringAndJumpingHoldThreeControlsAtOnce)
{
    for (const char* name : {"w", "d", "mouse-left", "space"})
        key(name, true);
    // W and D share one finger on the zone, so four keys give three presses.
    EXPECT_THAT(events, ElementsAre("+Zone", "+FireButton", "+ZiplaButton"));
    const Vec2 deflection = input::touches().front().position - Vec2(300, 300);
    EXPECT_FLOAT_EQ(deflection.x, deflection.y);
    // Both parts exceed 110, so the finger stands more than 155 from the zone's centre (110 x
    // 1.414).
    EXPECT_GT(deflection.x, 110);

    events.clear();
    fingers.onFocusLost();
    step();
    EXPECT_THAT(events, testing::UnorderedElementsAre("-Zone", "-FireButton", "-ZiplaButton"));
}

TEST_F(StandIns, TheMouseDragsAFreeSpotOnTheRightWithoutLosingMotionOrCountingAsATap)
{
    // At 0.56 of the width it lies in the part where drags may begin; a drag begun on it would log
    // a press.
    control("Obstacle", screen::size() * Vec2(0.56f, 0.65f));
    Vec2 dragged{0};
    for (int frame = 0; frame < 30; ++frame) {
        // Ten frames of -500 make -5000, nearly four screen widths, so one touch cannot cover it
        // without being put down afresh. The idle frames leave time to deliver the rest and lift.
        fingers.onMouseMove({}, frame < 10 ? Vec2(-500, 3) : Vec2(0));
        step();
        EXPECT_FALSE(input::pressBegan());
        for (const Touch& touch : input::touches()) {
            EXPECT_TRUE(touch.phase != TouchPhase::Began || touch.position.x > 0.45f * 1280);
            dragged += touch.phase == TouchPhase::Moved ? touch.delta : Vec2(0);
        }
    }
    EXPECT_NEAR(dragged.x, -5000, 0.01f);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_TRUE(input::touches().empty());
}

TEST_F(StandIns, ThePointerIsFreeUnderAltInAPauseAndBehindAModalScreen)
{
    EXPECT_TRUE(fingers.capturesPointer());
    key("alt", true);
    EXPECT_FALSE(fingers.capturesPointer());
    // This is the jump button's centre: under Alt the left button presses what lies beneath the
    // pointer, not FireButton.
    fingers.onMouseMove({1170, 300}, {});
    key("mouse-left", true);
    key("mouse-left", false);
    EXPECT_THAT(events, ElementsAre("+ZiplaButton", "-ZiplaButton"));
    key("alt", false);

    clocks::setScale(0);
    step(2);
    EXPECT_FALSE(fingers.capturesPointer());
    clocks::setScale(1);
    step(2);
    EXPECT_TRUE(fingers.capturesPointer());

    ui::image(hud, "Modal").stretch().touchable();
    step();
    EXPECT_FALSE(fingers.capturesPointer());
}

TEST_F(StandIns, AKeyHeldThroughAPauseLetsGoAndWalksOnAfterIt)
{
    key("w", true);
    clocks::setScale(0);
    step(3);
    clocks::setScale(1);
    step(3);
    // The second "+Zone" comes without another onKey, from the key still held.
    EXPECT_THAT(events, ElementsAre("+Zone", "-Zone", "+Zone"));
}

TEST_F(StandIns, TheMouseSteersTheWheelFingerFromTheHubToTheRing)
{
    key("q", true);
    EXPECT_EQ(input::touches().back().position, Vec2(640, 360));
    fingers.onMouseMove({}, {60, 0});
    step();
    ASSERT_EQ(input::touches().size(), 1);
    // A motion of 60 puts the finger 165 from the hub, so the offset is not the mouse's own
    // distance.
    EXPECT_EQ(input::touches().back().position, Vec2(640 + 165, 360));
}

}  // namespace
