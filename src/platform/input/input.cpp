/*
 * Gathers finger and key events as they are injected and hands them out as one settled state per
 * frame. The `inject` functions append to queues, and the `input` functions read the state built
 * from them. Both sides go through `current()`, which moves the state on when the frame number has
 * changed, so what is queued during one frame shows up in the next. Hovering and the text entry
 * flag bypass the queues and take effect at once.
 */
#include "platform/input/input.h"

#include "platform/core/utility.h"
#include "platform/input/inject.h"
#include "platform/scene/clocks.h"
#include "platform/scene/frame.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FingerEvent {
    enum class Kind { Press, Rest, Move, Release, Cancel };

    // `Rest` starts a touch just as `Press` does, but leaves `pressBegan` unset.
    Kind kind;
    int finger;
    Vec2 position{};

    bool starts() const { return kind == Kind::Press || kind == Kind::Rest; }
};

struct KeyEvents {
    bool back = false;
    bool submit = false;
    float wheel = 0;
    // Counts just the erasures that found no queued text to shorten, which is why a reader applies
    // them before `text`.
    int erasures = 0;
    std::string text;
};

/// Collects injected events and turns them into one frame's state at a time.
class InputState {
public:
    std::vector<FingerEvent> queue;
    KeyEvents queuedKeys;

    std::vector<Touch> touches;
    KeyEvents keys;
    Vec2 pointer{};
    bool pressBegan = false;

    void beginFrame()
    {
        // Taking the queued keys leaves an empty set behind, so a key press lasts exactly one
        // frame.
        keys = std::exchange(queuedKeys, {});
        pressBegan = false;
        // Lifted touches have had their frame. They must go before the queue is applied, or a
        // waiting press of the same finger could not begin.
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        applyQueue();
    }

    Touch* find(int finger) { return findBy(touches, finger, &Touch::id); }

private:
    /// A finger that began or lifted in this frame keeps its later events for the next.
    void applyQueue()
    {
        // Kept events move to the front of the queue while it is being read; `kept` never passes
        // the read position, so no unread event is overwritten. Press, move and release queued
        // together show `Began` in one frame, then `Ended` with the move's delta in the next. A
        // start for a finger already down, or a move or lift for an unknown one, is dropped.
        size_t kept = 0;
        for (const FingerEvent& event : queue) {
            Touch* touch = find(event.finger);
            if (touch && (touch->phase == TouchPhase::Began || touch->lifted()))
                queue[kept++] = event;
            else if (touch && !event.starts())
                advance(*touch, event);
            else if (!touch && event.starts())
                begin(event);
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.end());
    }

    void begin(const FingerEvent& event)
    {
        touches.push_back({.id = event.finger, .position = event.position});
        pressBegan |= event.kind == FingerEvent::Kind::Press;
        pointer = event.position;
    }

    void advance(Touch& touch, const FingerEvent& event)
    {
        if (event.kind == FingerEvent::Kind::Release) {
            touch.phase = TouchPhase::Ended;
        } else if (event.kind == FingerEvent::Kind::Cancel) {
            touch.phase = TouchPhase::Cancelled;
        } else if (event.position != touch.position) {
            touch.phase = TouchPhase::Moved;
            // Several moves in one frame add up, while the phase just stays `Moved`. A release
            // after them replaces the phase but keeps the delta.
            touch.delta += event.position - touch.position;
            pointer = touch.position = event.position;
        }
    }
};

bool textEntry = false;

/// Brought up to date on any use, so that no reader depends on running after the input system.
InputState& current()
{
    InputState& state = immortal<InputState>();
    // The initializer runs on first use: it registers the system once and takes the present frame
    // as already begun.
    static int stateFrame = [] {
        frame::addSystem(Stage::Input, [] { current(); });
        return clocks::frame();
    }();
    if (std::exchange(stateFrame, clocks::frame()) != clocks::frame())
        state.beginFrame();
    return state;
}

void enqueue(FingerEvent::Kind kind, int finger, Vec2 position = {})
{
    // `current()` first applies what earlier frames queued, so this event waits for the next
    // frame.
    current().queue.push_back({kind, finger, position});
}

}  // namespace

namespace input {

std::span<const Touch> touches()
{
    return current().touches;
}
const Touch* findTouch(int id)
{
    return current().find(id);
}
Vec2 pointerPosition()
{
    return current().pointer;
}
bool pressBegan()
{
    return current().pressBegan;
}
bool backPressed()
{
    return current().keys.back;
}
float wheel()
{
    return current().keys.wheel;
}
void setTextEntry(bool open)
{
    textEntry = open;
}
bool textEntryOpen()
{
    return textEntry;
}
int erasePresses()
{
    return current().keys.erasures;
}
std::string_view typedText()
{
    // The view points into the frame's own keys and is outdated when the next frame replaces them.
    return current().keys.text;
}
bool submitPressed()
{
    return current().keys.submit;
}

}  // namespace input

namespace inject {

void press(int finger, Vec2 position)
{
    enqueue(FingerEvent::Kind::Press, finger, position);
}
void rest(int finger, Vec2 position)
{
    enqueue(FingerEvent::Kind::Rest, finger, position);
}
void move(int finger, Vec2 position)
{
    enqueue(FingerEvent::Kind::Move, finger, position);
}
void release(int finger)
{
    enqueue(FingerEvent::Kind::Release, finger);
}
void cancel(int finger)
{
    enqueue(FingerEvent::Kind::Cancel, finger);
}

void cancelAll()
{
    // Presses still waiting are forgotten and never show up as touches. Those already showing get
    // a `Cancel`, which takes effect in the next frame.
    current().queue.clear();
    for (const Touch& touch : input::touches())
        cancel(touch.id);
}

void hover(Vec2 position)
{
    current().pointer = position;
}
void wheel(float notches)
{
    current().queuedKeys.wheel += notches;
}
void back()
{
    current().queuedKeys.back = true;
}
void type(std::string_view text)
{
    current().queuedKeys.text += text;
}
void submit()
{
    current().queuedKeys.submit = true;
}

void erase()
{
    KeyEvents& keys = current().queuedKeys;
    if (keys.text.empty()) {
        ++keys.erasures;
        return;
    }
    // UTF-8 continuation bytes have the form 10xxxxxx. For "é", stored as C3 A9, the loop removes
    // A9 and the last line C3. The size check leaves a byte for that last removal even if the text
    // holds nothing but continuation bytes.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (keys.text.size() > 1 && continuesCharacter(keys.text.back()))
        keys.text.pop_back();
    keys.text.pop_back();
}

}  // namespace inject
