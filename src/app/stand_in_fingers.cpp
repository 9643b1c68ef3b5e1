#include "app/stand_in_fingers.h"

#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace {

/// Above the ids of real fingers. `Pointer` is the free mouse; the rest work the controls.
enum Finger {
    Pointer = 100,
    Stick,
    Look,
    Wheel,
    Fire,
    Jump,
    Dash,
    Pound,
    Punch,
    Reload,
    Interact,
    Finish
};

struct ControlKey {
    std::string_view key;
    std::string_view control;
    Finger finger;
    /// A button that acts on release is tapped, so that it acts when its key goes down.
    bool tapped = false;
};

constexpr ControlKey controlKeys[] = {
    {.key = "mouse-left", .control = "FireButton", .finger = Fire},
    {.key = "mouse-right", .control = "YumrukButonu", .finger = Punch},
    {.key = "space", .control = "ZiplaButton", .finger = Jump},
    {.key = "shift", .control = "AtilButonu", .finger = Dash},
    {.key = "ctrl", .control = "CakilButonu", .finger = Pound},
    {.key = "q", .control = "CarkButonu", .finger = Wheel},
    {.key = "r", .control = "ReloadButton", .finger = Reload, .tapped = true},
    {.key = "e", .control = "AcButton", .finger = Interact, .tapped = true},
    {.key = "f", .control = "FinisherButton", .finger = Finish, .tapped = true},
};

struct WalkKey {
    std::string_view key;
    Vec2 direction;
};

constexpr WalkKey walkKeys[] = {{"w", {0, 1}}, {"a", {-1, 0}}, {"s", {0, -1}}, {"d", {1, 0}}};

constexpr std::string_view stickName = "Joystickbg";
/// In widths of the stick's base: beyond the knob's travel, so always full deflection.
constexpr float stickReach = 2;

/// The weapon wheel's ring, and how far the mouse moves to choose from it, in canvas units.
constexpr float wheelRadius = 165;
constexpr float wheelDeadZone = 40;

/// A look finger at rest this long is lifted. The look control drops its finger whenever a script
/// switches it off, and takes up only a new one.
constexpr int lookRestFrames = 10;

/// The centre of a HUD control, if a finger there would reach it. The stick takes its touches
/// through the zone that its base lies in.
std::optional<Vec2> touchPoint(Ref<Object> control)
{
    const Ref<UiRect> rect = control && control->isActive() ? control->get<UiRect>() : nullptr;
    if (!rect)
        return std::nullopt;
    const Vec2 center = rect->screenBounds().center();
    const Ref<Object> receiver = ui::receiverAt(center);
    if (!receiver || !(receiver->isWithin(control) || control->isWithin(receiver)))
        return std::nullopt;
    return center;
}

/// Somewhere on the right of the screen where a touch reaches the game.
std::optional<Vec2> freeLookPoint()
{
    for (const float x : {0.56f, 0.7f, 0.85f}) {
        for (const float y : {0.65f, 0.45f, 0.8f, 0.25f}) {
            const Vec2 point = Vec2(x, y) * screen::size();
            if (!ui::hitAt(point))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace

void StandInFingers::onKey(std::string_view key, bool down)
{
    if (down == held(key))
        return;
    if (down)
        held_.emplace(key);
    else
        held_.erase(held_.find(key));

    if (!down)
        releaseKey(key);
    else if (key == "escape")
        inject::back();
    else if (key == "mouse-left" && !captured_)
        press(Pointer, pointer_);
    else if (inPlay_)
        pressControl(key);
}

void StandInFingers::onMouseMove(Vec2 position, Vec2 delta)
{
    if (captured_) {
        motion_ += delta;
        return;
    }
    pointer_ = position;
    inject::hover(position);
    if (fingers_.contains(Pointer))
        inject::move(Pointer, position);
}

void StandInFingers::onFocusLost()
{
    held_.clear();
    for (const auto& [finger, point] : std::exchange(fingers_, {}))
        inject::cancel(finger);
}

void StandInFingers::update()
{
    // The search walks the whole scene, so what it finds is kept.
    if (!stick_ || !stick_->isActive())
        stick_ = findObject(stickName);
    const bool wasInPlay = inPlay_;
    inPlay_ = clocks::scale() > 0 && !input::textEntryOpen() && touchPoint(stick_);
    captured_ = inPlay_ && !held("alt") && !fingers_.contains(Pointer);
    if (wasInPlay && !inPlay_)
        cancelControls();

    if (inPlay_) {
        steerStick();
        if (fingers_.contains(Wheel))
            steerWheel();
        else
            steerLook();
    }
    motion_ = {};
}

void StandInFingers::pressControl(std::string_view key)
{
    const auto binding = std::ranges::find(controlKeys, key, &ControlKey::key);
    if (binding == std::end(controlKeys))
        return;
    const std::optional<Vec2> point = touchPoint(findObject(binding->control));
    if (!point)
        return;

    press(binding->finger, *point);
    if (binding->tapped)
        lift(binding->finger);
    if (binding->finger == Wheel)
        wheelOffset_ = {};
}

void StandInFingers::releaseKey(std::string_view key)
{
    if (key == "mouse-left")
        lift(Pointer);
    const auto binding = std::ranges::find(controlKeys, key, &ControlKey::key);
    if (binding != std::end(controlKeys))
        lift(binding->finger);
}

void StandInFingers::steerStick()
{
    Vec2 direction{0};
    for (const WalkKey& walk : walkKeys)
        direction += held(walk.key) ? walk.direction : Vec2(0);
    if (direction == Vec2(0)) {
        lift(Stick);
        return;
    }

    const Rect base = stick_->get<UiRect>()->screenBounds();
    if (!fingers_.contains(Stick))
        rest(Stick, base.center());
    inject::move(Stick, fingers_[Stick] + normalized(direction) * base.width * stickReach);
}

/// The finger jumps to the wheel's hub, and from there to the ring in the way the mouse went.
void StandInFingers::steerWheel()
{
    const float scale = stick_->getInParents<Canvas>()->scaleFactor();
    wheelOffset_ = clampLength(wheelOffset_ + motion_ / scale, wheelRadius);
    const Vec2 choice = length(wheelOffset_) > wheelDeadZone ? normalized(wheelOffset_) : Vec2(0);
    inject::move(Wheel, screen::size() * 0.5f + choice * wheelRadius * scale);
}

/// The finger is never lifted in the middle of a turn, so it may travel far off the screen.
void StandInFingers::steerLook()
{
    if (motion_ == Vec2(0)) {
        if (fingers_.contains(Look) && ++lookIdleFrames_ >= lookRestFrames)
            lift(Look);
        return;
    }

    if (!fingers_.contains(Look)) {
        const std::optional<Vec2> point = freeLookPoint();
        if (!point)
            return;
        rest(Look, *point);
    }
    lookIdleFrames_ = 0;
    inject::move(Look, fingers_[Look] += motion_);
}

void StandInFingers::press(int finger, Vec2 point)
{
    fingers_[finger] = point;
    inject::press(finger, point);
}

void StandInFingers::rest(int finger, Vec2 point)
{
    fingers_[finger] = point;
    inject::rest(finger, point);
}

void StandInFingers::lift(int finger)
{
    if (fingers_.erase(finger))
        inject::release(finger);
}

void StandInFingers::cancelControls()
{
    const auto first = fingers_.upper_bound(Pointer);
    for (auto finger = first; finger != fingers_.end(); ++finger)
        inject::cancel(finger->first);
    fingers_.erase(first, fingers_.end());
}
