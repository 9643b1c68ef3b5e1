/*
 * Plays random input into the game through a Driver, and separately finds the way from any screen
 * back to the main menu. Each frame of play acts, steps the driver and then checks that positions,
 * health and the flow of time still make sense; a failure is reported with the frame and the
 * latest moves. One Monkey serves every call, so its random stream, frame count and moves carry on
 * from one play to the next. Leaving uses no chance: it tries the buttons that lead out, then
 * back, then the buttons that lead on, and waits where there is nothing to press.
 */
#include "tools/drive/monkey.h"

#include "enemies/enemy_ai.h"
#include "platform/core/random.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/clocks.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/inspection.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/main_menu_controller.h"
#include "shell/zaman_yonetici.h"
#include "tools/drive/arguments.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"
#include "tools/drive/screen_search.h"

#include <fmt/ranges.h>

#include <deque>

namespace {

/// Clear of the ids that scripts, the bot and the stand-in fingers use.
constexpr int firstFinger = 100;
constexpr int mostFingers = 5;
constexpr int movesRemembered = 24;

/// Chances a frame, at sixty frames a second.
struct Chances {
    // The chances are not scaled to the frame rate. At sixty frames a second 0.12 starts about
    // seven gestures a second while a finger is free; at thirty, about half as many.
    float gesture = 0.12f;
    float onButton = 0.5f;  ///< Of a gesture that starts on a button rather than anywhere.
    float key = 0.03f;
    float mouse = 0.04f;
    float wheel = 0.005f;
    float back = 0.006f;
    float typing = 0.003f;
    float focusLoss = 0.0015f;
    float resize = 0.001f;
};
constexpr Chances chances;

constexpr std::string_view keys[] = {
    "w", "a",   "s",          "d",           "space",  "shift", "ctrl",   "r",         "e", "f",
    "q", "alt", "mouse-left", "mouse-right", "escape", "tab",   "return", "backspace", "1", "2"};

constexpr Int2 sizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {800, 480},  {1024, 768},
                          {640, 360},  {2732, 2048}, {480, 320},   {720, 1280}, {1600, 720}};

// Blanks alone, letters beyond ASCII, a run of digits, and quote and format marks, each typed
// whole in one frame.
constexpr std::string_view typed[] = {"a",
                                      "Zivo",
                                      "şğıİöç",
                                      "ñÑ¿",
                                      "        ",
                                      "'); --",
                                      "1234567890123456789012345",
                                      "\xF0\x9F\x98\x80",
                                      "%s%n"};

// startGesture looks up each kind's printed name by its value here, so the two must keep the same
// order.
enum class Gesture { Tap, Hold, Drag };

// One touch that is down now. startGesture fills the fields by position, so their order matters,
// and `frames` must be at least 1, since moveFingers divides by it.
struct Finger {
    int id = 0;
    Gesture kind = Gesture::Tap;
    Vec2 from{0};
    Vec2 to{0};
    int frames = 1;  ///< From its press to its release.
    int age = 0;
};

// A key that is held down now. Its name points into `keys`, which lasts as long as the program.
struct Key {
    std::string_view name;
    int framesLeft = 0;
};

// Its lists mirror what the game has been told: each finger in `fingers_` has been pressed and
// each key in `keys_` is down, until the matching release is sent. Both lists are empty while the
// focus is off.
class Monkey {
public:
    explicit Monkey(int seed) : chance_(seed) {}

    void play(Driver& driver, float seconds);

private:
    void act(Driver& driver);
    void moveFingers();
    void startGesture();
    Vec2 somewhereToTouch();
    void pressKey(Driver& driver);
    void releaseKeys(Driver& driver, bool all);
    void loseFocus(Driver& driver);
    void regainFocus();
    void resize();
    void tidyUp(Driver& driver, Int2 size);
    void checkTimeRuns();
    void remember(std::string move);
    std::string lastMoves() const;

    Random chance_;
    std::vector<Finger> fingers_;
    std::vector<Key> keys_;
    // Frames left until the focus returns; 0 while the game has it.
    int unfocusedFrames_ = 0;
    int reasonlessStop_ = 0;  ///< Frames for which time has stood still with no pause held.
    int frame_ = 0;
    std::deque<std::string> moves_;
};

void checkFinite(Vec3 value, std::string_view what)
{
    if (!isFinite(value))
        failCommand("{} is ({}, {}, {})", what, value.x, value.y, value.z);
}

/// Time may stand still for no stated reason during a hit's short stop, never for long: nothing
/// would start it again, and the pause button hides while it stands.
constexpr int longestReasonlessStop = 3;  ///< Seconds.

// The stop must be unbroken: one frame in which time runs, or a pause is held, starts the count
// again. At sixty frames a second the limit is 180, so the 181st still frame in a row fails.
void Monkey::checkTimeRuns()
{
    const bool stopped = clocks::scale() == 0 && ZamanYonetici::Sebepler().empty();
    reasonlessStop_ = stopped ? reasonlessStop_ + 1 : 0;
    if (reasonlessStop_ > longestReasonlessStop * Driver::framesPerSecond())
        failCommand("time has stood still for {} frames, with no pause held", reasonlessStop_);
}

/// The positions and health that a fault in the sums would spoil first.
void checkNumbers()
{
    if (!std::isfinite(clocks::scale()))
        failCommand("the time scale is {}", clocks::scale());
    if (const Ref<HealthSystem> health = playerPart<HealthSystem>()) {
        checkFinite(health->object()->position(), "the player's position");
        if (health->currentHealth < 0 || health->currentHealth > health->maxHealth)
            failCommand("the player's health is {} of {}", health->currentHealth,
                        health->maxHealth);
    }
    if (const Ref<Camera> camera = Camera::main())
        checkFinite(camera->object()->position(), "the camera's position");
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler) {
        if (enemy)
            checkFinite(enemy->object()->position(), enemy->object()->name);
    }
}

// The length is rounded to whole frames: 2.5 seconds at sixty a second are 150. The screen's size
// is noted first, because the moves may change it and tidyUp puts it back.
void Monkey::play(Driver& driver, float seconds)
{
    const Int2 size{screen::width(), screen::height()};
    try {
        for (int left = roundToInt(seconds * float(Driver::framesPerSecond())); left > 0; --left) {
            // Input goes in before the step, so that the checks after it see the frame which that
            // input caused.
            act(driver);
            driver.step();
            checkNumbers();
            checkTimeRuns();
            // Counted only after the checks, so a failure names the same frame as the moves that
            // were made in it.
            ++frame_;
        }
        tidyUp(driver, size);
        // tidyUp steps one more frame, which is checked as well.
        checkNumbers();
    } catch (const std::exception& failure) {
        // Whatever was thrown, by a check or by the game itself, is thrown again with the moves
        // that led to it.
        failCommand("{}, at the monkey's frame {}, after {}", failure.what(), frame_, lastMoves());
    }
}

void Monkey::act(Driver& driver)
{
    // Without focus no input is made. The frame that brings the focus back makes none either;
    // moves begin again in the next.
    if (unfocusedFrames_ > 0) {
        if (--unfocusedFrames_ == 0)
            regainFocus();
        return;
    }
    // Fingers and keys already down are served before new ones start, so a new one ages first in
    // the next frame and each press lasts through at least one step. It also frees a place among
    // the fingers before the count below.
    moveFingers();
    releaseKeys(driver, false);
    if (countOf(fingers_) < mostFingers && chance_.chance(chances.gesture))
        startGesture();
    if (chance_.chance(chances.key))
        pressKey(driver);
    if (chance_.chance(chances.mouse)) {
        const Vec2 delta = chance_.insideCircle() * 200.0f;
        driver.desk().onMouseMove(input::pointerPosition() + delta, delta);
    }
    if (chance_.chance(chances.wheel))
        inject::wheel(chance_.range(-3, 3));
    if (chance_.chance(chances.back)) {
        remember("back");
        inject::back();
    }
    if (chance_.chance(chances.typing)) {
        const std::string_view text = chance_.pick(typed);
        remember(fmt::format("type {}", text));
        inject::type(text);
    }
    if (chance_.chance(chances.resize))
        resize();
    // Last of all, since it drops every finger and key; a move made after it would reach a game
    // that has no focus.
    if (chance_.chance(chances.focusLoss))
        loseFocus(driver);
}

void Monkey::moveFingers()
{
    // A drag of 5 frames moves to 1/5, 2/5, 3/5 and 4/5 of its way and is released on the fifth
    // frame without a further move. A tap of 1 frame is released with no move at all.
    for (Finger& finger : fingers_) {
        ++finger.age;
        if (finger.age >= finger.frames) {
            inject::release(finger.id);
            continue;
        }
        const float along = float(finger.age) / float(finger.frames);
        const Vec2 shake = finger.kind == Gesture::Hold ? chance_.insideCircle() * 3.0f : Vec2(0);
        inject::move(finger.id, mix(finger.from, finger.to, along) + shake);
    }
    // Erased only after the loop, which would otherwise walk a list that changes under it.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.age >= finger.frames; });
}

void Monkey::startGesture()
{
    Finger finger{.from = somewhereToTouch()};
    // Takes the lowest free id. The search ends soon, as act calls this with fewer than five
    // fingers down, so one of 100 to 104 is free.
    for (int id = firstFinger;; ++id) {
        if (std::ranges::find(fingers_, id, &Finger::id) == fingers_.end()) {
            finger.id = id;
            break;
        }
    }
    // Of evenly spread values, 45 in a hundred give a tap, 20 a hold and 35 a drag.
    const float kind = chance_.value();
    if (kind < 0.45f) {
        finger = {finger.id, Gesture::Tap, finger.from, finger.from, chance_.rangeInt(1, 4)};
    } else if (kind < 0.65f) {
        finger = {finger.id, Gesture::Hold, finger.from, finger.from, chance_.rangeInt(20, 150)};
    } else {
        // The end may lie beyond the screen's edge, as when a drag starts near it.
        const Vec2 to = finger.from + chance_.insideCircle() * screen::size();
        finger = {finger.id, Gesture::Drag, finger.from, to, chance_.rangeInt(5, 60)};
    }
    constexpr std::string_view kinds[] = {"tap", "hold", "drag"};
    remember(fmt::format("{} {} at {:.0f} {:.0f} for {} frames",
                         kinds[static_cast<int>(finger.kind)], finger.id, finger.from.x,
                         finger.from.y, finger.frames));
    inject::press(finger.id, finger.from);
    fingers_.push_back(finger);
}

/// Half the time one of the buttons that a touch would reach, so that the monkey gets deep into
/// the screens; otherwise anywhere.
Vec2 Monkey::somewhereToTouch()
{
    // When no button can be reached, this half ends up anywhere as well.
    if (chance_.chance(chances.onButton)) {
        std::vector<Vec2> buttons;
        for (const Ref<Button>& button : findAll<Button>()) {
            if (const std::optional<Vec2> point = tapPointOf(button->rect()))
                buttons.push_back(*point);
        }
        if (!buttons.empty())
            return chance_.pick(buttons);
    }
    return Vec2(chance_.value(), chance_.value()) * screen::size();
}

void Monkey::pressKey(Driver& driver)
{
    const std::string_view name = chance_.pick(keys);
    // A key that is already down is left alone. A second entry would send a second press, and then
    // a release for each.
    if (std::ranges::find(keys_, name, &Key::name) != keys_.end())
        return;
    remember(fmt::format("key {}", name));
    // These two are also sent as edits of their own, besides the key event that every name gets.
    if (name == "backspace")
        inject::erase();
    if (name == "return")
        inject::submit();
    driver.desk().onKey(name, true);
    keys_.push_back({name, chance_.rangeInt(2, 90)});
}

void Monkey::releaseKeys(Driver& driver, bool all)
{
    // A key given 2 frames is down for the step of its press and the one after, then let go. With
    // `all` the counts are not touched, so the erasing below must test `all` too.
    for (Key& key : keys_) {
        if (all || --key.framesLeft <= 0)
            driver.desk().onKey(key.name, false);
    }
    std::erase_if(keys_, [all](const Key& key) { return all || key.framesLeft <= 0; });
}

/// As when a phone's app goes to the background: every finger and key is lost with it.
void Monkey::loseFocus(Driver& driver)
{
    unfocusedFrames_ = chance_.rangeInt(1, 90);
    remember(fmt::format("focus off for {} frames", unfocusedFrames_));
    // The lists are emptied without a release for each entry: cancelAll and onFocusLost tell the
    // input instead, and nothing is left here to be released again later.
    fingers_.clear();
    keys_.clear();
    inject::cancelAll();
    driver.desk().onFocusLost();
    frame::notifyFocus(false);
    frame::notifyPause(true);
}

void Monkey::regainFocus()
{
    remember("focus on");
    frame::notifyFocus(true);
    frame::notifyPause(false);
}

void Monkey::resize()
{
    // The size stays until the next resize or the end of the play. New touches are placed by the
    // new size, while fingers already down keep to their old path.
    const Int2 size = chance_.pick(sizes);
    remember(fmt::format("resize {} {}", size.x, size.y));
    screen::resize(size.x, size.y);
}

// Leaves nothing held for the next command. If the focus is off, the lists are already empty and
// only the focus has to return. The step at the end lets the game take in the releases and the
// size.
void Monkey::tidyUp(Driver& driver, Int2 size)
{
    for (const Finger& finger : std::exchange(fingers_, {}))
        inject::release(finger.id);
    releaseKeys(driver, true);
    if (std::exchange(unfocusedFrames_, 0) > 0)
        regainFocus();
    screen::resize(size.x, size.y);
    driver.step();
}

void Monkey::remember(std::string move)
{
    moves_.push_back(fmt::format("{}: {}", frame_, move));
    // At most 24 moves are kept, the oldest going first.
    if (countOf(moves_) > movesRemembered)
        moves_.pop_front();
}

std::string Monkey::lastMoves() const
{
    return fmt::format("{}", fmt::join(moves_, "; "));
}

/// A button that leads somewhere: by the start of its object's name, or by its caption as the
/// player reads it, in the language of the moment.
struct Way {
    // One of the two is given. Where the name is set, leadsThere does not look at the caption.
    std::string_view name;
    std::string_view caption;
};

/// What leads out of a screen, the most direct first: closing, going back, cancelling, and the way
/// to the main menu.
constexpr Way waysOut[] = {{"AnaMenu"},
                           {.caption = "ANA MENÜ"},
                           {"Kapat"},
                           {"GeriButonu"},
                           {"Geri"},
                           {"ReklamKapat"},
                           {.caption = "KAPAT"},
                           {.caption = "İPTAL"},
                           {.caption = "VAZGEÇ"},
                           {.caption = "GERİ"}};
/// What leads on when nothing leads back: skipping, starting, choosing, tapping a guide away and
/// pausing.
constexpr Way waysOn[] = {{"Atla"},       {"TutorialAtla"},  {"Onayla"},    {"BaslaBtn"},
                          {"OnaySeridi"}, {"Kart_"},         {"SunakKart"}, {"Devam"},
                          {"Perde"},      {"DuraklatButonu"}};

// Turns of the loop in `leave`, each of which makes a tap, a back, or a back and then a tap.
constexpr int mostLeavingMoves = 40;
constexpr float settling = 0.5f;  ///< Seconds that a screen is given to answer a move.
/// How long a screen with nothing to press, such as a crate's spinning roulette, is watched for a
/// button before it counts as one that cannot be left.
constexpr float patience = 15;

// The scene's name alone is not enough: the button must be within reach of a touch, so a panel
// that covers it means there is still something to leave.
bool atMainMenu()
{
    if (scenes::currentName() != "MainMenu")
        return false;
    const Ref<MainMenuController> menu = findFirst<MainMenuController>();
    return menu && menu->oynaButton && tapPointOf(menu->oynaButton->rect());
}

// The whole text of a label under the button must equal the translated caption; a caption within a
// longer text does not count.
bool isCaptioned(const Button& button, std::string_view caption)
{
    const std::string shown = Dil::T(caption);
    return std::ranges::any_of(
        button.object()->getAllInChildren<Label>(),
        [&](const Ref<Label>& label) { return label->plainText() == shown; });
}

// A name matches by its start, so "Kart_" finds "Kart_1" and "Geri" also finds "GeriButonu".
bool leadsThere(const Button& button, const Way& way)
{
    return way.name.empty() ? isCaptioned(button, way.caption)
                            : button.object()->name.starts_with(way.name);
}

/// The first button of the list that a touch reaches now, with where to touch it.
std::optional<std::pair<std::string, Vec2>> reachable(std::span<const Way> ways)
{
    const std::vector<Ref<Button>> buttons = findAll<Button>();
    // The ways are the outer loop, so their order decides and not that of the buttons in the
    // scene. A button that matches but cannot be touched is passed over, and the search goes on.
    for (const Way& way : ways) {
        for (const Ref<Button>& button : buttons) {
            if (!leadsThere(*button, way))
                continue;
            if (const std::optional<Vec2> point = tapPointOf(button->rect()))
                return std::pair(button->object()->path(), *point);
        }
    }
    return std::nullopt;
}

std::string whatIsShown()
{
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : findAll<Button>()) {
        if (tapPointOf(button->rect()))
            buttons.push_back(button->object()->path());
    }
    return fmt::format("scene {}, texts {}, buttons {}", scenes::currentName(), ui::visibleTexts(),
                       buttons);
}

/// What a move changed: the scene, or what the screen shows.
std::string screenSignature()
{
    // Only the scene and the texts count, so a change in pictures alone reads as no change.
    return fmt::format("{} {}", scenes::currentName(), ui::visibleTexts());
}

Monkey& theMonkey(const Driver& driver)
{
    // The seed is read at the first call only; later plays go on with the same stream instead of
    // repeating it.
    static Monkey monkey(driver.seed());
    return monkey;
}

}  // namespace

void monkey::play(Driver& driver, Arguments& arguments)
{
    theMonkey(driver).play(driver, arguments.number());
}

// Each turn starts from the screen as it is now and makes the most direct move that it offers,
// until the main menu can be used. Every tap and back is given half a second to show its effect
// before the screen is read again.
void monkey::leave(Driver& driver, Arguments&)
{
    for (int move = 0; move < mostLeavingMoves; ++move) {
        if (atMainMenu())
            return;
        // Taken before the back, to tell afterwards whether it did anything.
        const std::string before = screenSignature();
        if (const auto out = reachable(waysOut)) {
            driver.print(fmt::format("leave: tap {}", out->first));
            driver.tap(out->second);
            driver.wait(settling);
            continue;
        }
        driver.print("leave: back");
        inject::back();
        driver.wait(settling);
        // The back was answered, so the new screen is searched from the start, ways out first.
        if (screenSignature() != before)
            continue;
        auto on = reachable(waysOn);
        // The ways out are looked for again because the screen has had time to change since the
        // first search.
        if (!on && !reachable(waysOut)) {
            driver.print("leave: wait");
            // Watches in steps of half a second, up to 30 of them, and stops as soon as a button
            // of either list can be reached.
            for (float waited = 0; !on && !reachable(waysOut) && waited < patience;
                 waited += settling) {
                driver.wait(settling);
                on = reachable(waysOn);
            }
        }
        // A way out that turned up meanwhile is left to the next turn, which taps it first.
        if (!on && reachable(waysOut))
            continue;
        if (!on)
            failCommand("nothing leads out of this screen: {}", whatIsShown());
        driver.print(fmt::format("leave: tap {}", on->first));
        driver.tap(on->second);
        driver.wait(settling);
    }
    // The loop looks for the menu only at the start of a turn, so what the last move led to is
    // checked here.
    if (!atMainMenu())
        failCommand("{} moves lead nowhere: {}", mostLeavingMoves, whatIsShown());
}
