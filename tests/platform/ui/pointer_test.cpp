/*
 * Feeds fingers, wheel turns and typed text into a UI canvas and checks which control receives
 * them and how it responds. The fixture supplies a fresh canvas and click counter for each test,
 * and the tests place controls around the middle of the screen. Raw inject calls are followed by
 * runFrames() or by a touch helper such as pressAt before a result is read. A helper called
 * without a finger number uses finger 0, so tests with several touches number the others.
 */
#include "platform/ui/builder.h"
#include "support/expected_errors.h"
#include "support/touches.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec2 middle{640, 360};

// Records what reaches it instead of reacting, so that a test can tell which finger was delivered
// to which control.
class Stick : public Component, public PressHandler, public DragHandler, public HitFilter {
public:
    bool held = false;
    Vec2 travel{0};
    // Touches from this x rightwards are refused. With the default of infinity none is refused, so
    // a Stick takes touches wherever its image does, unless a test lowers the limit.
    float deadFromX = infinity;

    void onPress(const PointerEvent& /*event*/) override { held = true; }
    void onRelease(const PointerEvent& /*event*/) override { held = false; }
    // Even a move of 2 pixels must arrive as a drag here; a scroll list, by contrast, still counts
    // a move of 4 pixels as a click.
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override { travel += event.delta; }
    bool acceptsTouchAt(Vec2 point) const override { return point.x < deadFromX; }
};

class Touches : public testing::Test {
protected:
    // The buttons made here share one counter, so a total of 0 proves that none of them was
    // clicked. Without a call to at() they lie at the middle of their parent.
    ui::Builder<Button> countingButton(ui::Parent parent)
    {
        return ui::button(parent, "Button").onClick([this] { ++clicks; });
    }

    ui::Builder<Canvas> canvas = ui::overlay("Canvas", 0, {1280, 720}).touchable();
    int clicks = 0;
};

TEST_F(Touches, ThreeFingersHoldThreeControlsAtOnce)
{
    // Stopped game time must not stop the touches, since a pause menu needs them.
    clocks::setScale(0);
    const Ref<Stick> stick = ui::image(canvas, "Stick", colors::clear).at(-400, 0).with<Stick>();
    const Ref<Stick> fire = ui::image(canvas, "Fire").at(400, 0).with<Stick>();
    const Ref<Button> jump = countingButton(canvas);
    inject::press(1, {240, 360});
    inject::press(2, {1040, 360});
    pressAt(middle, 3);
    EXPECT_TRUE(stick->held && fire->held && jump->isPressed());

    // Finger 1 ends on top of the other control, yet its 800 pixels still go to the stick: a
    // finger belongs to what it pressed, not to what it is over.
    inject::move(1, {1040, 360});
    dragTo({1040, 362}, 2);
    EXPECT_EQ(stick->travel, Vec2(800, 0));
    EXPECT_EQ(fire->travel, Vec2(0, 2));

    liftFinger(3);
    EXPECT_EQ(clicks, 1);
    liftFinger(1);
    EXPECT_TRUE(!stick->held && fire->held && !jump->isPressed());
}

TEST_F(Touches, AClickNeedsTheFingerLiftedFromTheButtonItPressed)
{
    const auto button = countingButton(canvas);
    // The icon covers the spot that is tapped, so the click has to pass from the child up to the
    // button.
    ui::image(button, "Icon");
    tapAt(middle);
    EXPECT_EQ(clicks, 1);

    // Three gestures that must not click: pressed inside and lifted outside, pressed outside and
    // lifted inside, and cancelled while inside. The count stays at the 1 from the tap.
    pressAt(middle);
    dragTo({10, 10});
    liftFinger();
    pressAt({10, 10});
    dragTo(middle);
    liftFinger();
    pressAt(middle);
    inject::cancel(0);
    runFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Touches, LandOnTheTopmostThingThatTakesThem)
{
    // The floor is the expected answer. What follows also covers the middle or is placed there,
    // but has a reason to be passed over, so a wrong hit names the rule that broke.
    const Ref<Object> floor = ui::image(canvas, "Floor").stretch();
    ui::image(canvas, "Untouchable").untouchable();
    ui::label(canvas, "Label", "text");
    ui::image(ui::node(canvas, "Group").group(1, false), "Open");
    // The offsets cancel out, 200 - 200 = 0, so the child is centred on the middle, but its
    // clipping parent sits 200 to the right and cuts it off there.
    ui::image(ui::node(canvas, "Clip").at(200, 0).clipChildren(), "Clipped").at(-200, 0);
    // The middle has x = 640, which is not below 600, so the filter refuses the touch.
    ui::image(canvas, "Filtered").with<Stick>().set(&Stick::deadFromX, 600.0f);
    // Order 5 puts this canvas in front, but it was not made touchable. The next one is touchable
    // but has order -1, behind the floor's canvas.
    ui::image(ui::overlay("Decoration", 5), "Flash").stretch();
    ui::image(ui::overlay("Lower", -1).touchable(), "Under").stretch();
    EXPECT_EQ(ui::hitAt(middle), floor);

    const auto modal = ui::overlay("Modal", 1).touchable();
    // A fully transparent image still catches touches, which lets a modal screen shield what is
    // behind it.
    const Ref<Object> veil = ui::image(modal, "Veil", colors::clear).stretch();
    EXPECT_EQ(ui::hitAt(middle), veil);
    modal->setEnabled(false);
    EXPECT_EQ(ui::hitAt(middle), floor);
}

TEST_F(Touches, ADisabledButtonSwallowsThemAndLooksIt)
{
    // The card is an enabled button around a disabled one. A touch on the inner button must not
    // fall through to the card, so the receiver is still the inner button and the shared count
    // stays 0.
    const auto card = countingButton(canvas);
    const auto group = ui::node(card, "Group").group().set(&UiGroup::interactable, false);
    const auto inner = countingButton(group);
    tapAt(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui::receiverAt(middle), inner.object());
    EXPECT_EQ(inner->target->tint, inner->tints.disabled);
}

TEST_F(Touches, AControlThatHidesItselfKeepsItsFingerAndHearsTheRelease)
{
    const Ref<PointerRelay> relay = ui::image(canvas, "Wheel").with<PointerRelay>();
    // The object goes inactive during its own press event. The finger must stay with it all the
    // same, or the release would never be heard and the control would remain pressed.
    relay->pressed.subscribe(relay, [&](auto&) { relay->object()->setActive(false); });
    relay->released.subscribe(relay, [&](auto&) { ++clicks; });
    // Nothing lies at this corner, so finger 1 is down without being held by the UI.
    inject::press(1, {10, 10});
    pressAt(middle);
    EXPECT_TRUE(ui::holdsFinger(0));
    EXPECT_FALSE(ui::holdsFinger(1));
    liftFinger();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AButtonMayDestroyItsOwnScreenUnderOtherFingers)
{
    const ExpectedErrors errors;
    ui::image(canvas, "Stick").at(-400, 0).with<Stick>();
    // This reference does not keep the canvas alive: it tests false once the canvas is destroyed.
    const Ref<Object> screen = canvas;
    ui::button(canvas, "Close").onClick([screen] { destroyNow(screen); });
    // Finger 1 still holds a control on the canvas that the tap destroys. Its later drag and lift
    // must find no receiver and log no error.
    pressAt({240, 360}, 1);
    tapAt(middle);
    dragTo({300, 300}, 1);
    liftFinger(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(Touches, AClonedButtonTintsItsOwnImageAndHasNoListeners)
{
    const auto original = countingButton(canvas);
    // The copy comes last under the same parent and so lies on top of the original, where it takes
    // the press. Its tint must go to its own image, not to the one the original points to, and the
    // counting listener must not come along.
    const Ref<Object> copy = clone(original.object(), canvas);
    pressAt(middle);
    runSeconds(0.2f);
    EXPECT_EQ(copy->get<Image>()->tint, original->tints.pressed);
    EXPECT_EQ(original->target->tint, colors::white);
    liftFinger();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, ASliderFollowsTheFingerInWholeStepsWithinItsRange)
{
    // The handle travels 200 units, from x = 540 to 740. At 682 the value is 142 / 200 * 10 = 7.1,
    // rounded to 7; at 684 it is 7.2, again 7, so nothing new is reported. At 1200 it is held at
    // 10. The initial value(1) is not reported either.
    std::vector<float> heard;
    const auto slider = ui::slider(canvas, "Slider", 0, 10)
                            .size(230, 40)
                            .set(&Slider::wholeNumbers, true)
                            .onChange([&](float value) { heard.push_back(value); })
                            .value(1);
    pressAt({682, 360});
    dragTo({684, 500});
    dragTo({1200, 360});
    EXPECT_EQ(heard, (std::vector<float>{7, 10}));
    EXPECT_FLOAT_EQ(slider->handle->screenPosition().x, 740);
    EXPECT_FLOAT_EQ(slider->fill->width(), 200);

    // The finger is still down when the slider is disabled. The middle would mean 5, but the value
    // has to stay at 10.
    slider.interactable(false);
    dragTo(middle);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(Touches, DraggingAListCancelsTheClickAndFlingsIt)
{
    const auto list = ui::scrollView(canvas, "List", colors::black, "Rows", 3000).size(300, 400);
    // The button fills the whole content, so each touch on the list is first a possible click.
    countingButton(list->content).stretch();
    pressAt(middle);
    // Four pixels are too few to count as a scroll: the list stays put and the click goes through.
    dragTo(middle + Vec2(0, 4));
    liftFinger();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->scroll(), 0);

    pressAt(middle);
    for (float rise = 20; rise <= 100; rise += 20)
        dragTo(middle + Vec2(0, rise));
    // The full 100 pixels are scrolled, including the stretch that was needed to recognise the
    // drag.
    EXPECT_NEAR(list->scroll(), 100, 0.01f);
    liftFinger();
    runSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list->scroll(), 200);
}

TEST_F(Touches, AListGivesAtItsEndAndSpringsBackUnlessClamped)
{
    // Content of 500 in a view of 400 leaves a scroll range from 0 to 100.
    const auto list = ui::scrollView(canvas, "List", colors::black, "Rows", 500).size(300, 400);
    pressAt(middle);
    dragTo(middle - Vec2(0, 200));
    // Pulled 200 past the top, the list follows only part of the way, then returns to 0 after the
    // lift.
    EXPECT_LT(list->scroll(), -20);
    EXPECT_GT(list->scroll(), -150);
    liftFinger();
    runSeconds(1.5f);
    EXPECT_NEAR(list->scroll(), 0, 0.1f);

    list->elastic = false;
    pressAt(middle);
    dragTo(middle + Vec2(0, 300));
    EXPECT_NEAR(list->scroll(), 100, 0.01f);
    liftFinger();
    // The wheel acts on what the pointer is over, so the pointer is put on the list first.
    inject::hover(middle);
    inject::wheel(1);
    runFrames();
    EXPECT_NEAR(list->scroll(), 100 - list->wheelStep, 0.01f);
}

TEST_F(Touches, ATextFieldCountsCharactersAndClosesOnATouchElsewhere)
{
    const Ref<TextField> field = ui::textField(canvas, "Name", colors::black, "ADINI YAZ")
                                     .size(400, 60)
                                     .set(&TextField::characterLimit, 6);
    tapAt(middle);
    // The limit counts characters, not bytes: the newline is dropped and the six kept take eight
    // bytes in UTF-8. The tag is shown as typed, not read as markup. Erasing then removes the
    // two-byte ğ as a whole.
    inject::type("<b>Ç\nağrı");
    runFrames();
    EXPECT_EQ(field->label->plainText(), "<b>Çağ");
    EXPECT_FALSE(field->placeholder->isEnabled());
    inject::erase();
    runFrames();
    EXPECT_EQ(field->text(), "<b>Ça");

    tapAt({10, 10});
    inject::type("x");
    runFrames();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), "<b>Ça");
}

}  // namespace
