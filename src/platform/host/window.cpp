/*
 * Turns SDL's events into game input and paces the frames. `pollEvents` first applies the device
 * wishes, then empties SDL's queue through `dispatch`; `present` swaps the buffers and sleeps
 * until the next frame is due. Touches, typing and the wheel go to `inject`, while keys, mouse
 * buttons and motion go to the `DeskListener`. Positions are scaled by the size that
 * `measureScreen` last stored, so it runs at the start and again when the size or display changes.
 */
#include "platform/host/window.h"

#include "platform/host/detail/sdl.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/input/desk.h"
#include "platform/input/inject.h"
#include "platform/input/input.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int minimumWidth = 320;
constexpr int minimumHeight = 240;
// Marks a free slot in `fingers_`.
constexpr std::int64_t noFinger = INT64_MIN;

std::string userLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed, since the name belongs to it.
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

std::string machineModel()
{
    std::string model;
    // Where the file cannot be read the line stays empty, and the platform's name stands in.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? SDL_GetPlatform() : model;
}

DeviceFacts probeDevice()
{
    // `glGetString` needs a current context, so this runs only after `openWindow`.
    return {.memoryMb = SDL_GetSystemRAM(),
            .cores = SDL_GetCPUCount(),
            .gpuName = reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            .model = machineModel(),
            .language = userLanguage()};
}

void measureScreen()
{
    int width = 0;
    int height = 0;
    // The size in pixels, which on a high-density display can exceed the window's own units.
    SDL_GL_GetDrawableSize(sdl::window(), &width, &height);
    screen::resize(width, height);

    const int display = SDL_GetWindowDisplayIndex(sdl::window());
    SDL_DisplayMode mode{};
    // Starts from the known density, which stays if the query writes nothing.
    float dpi = screen::dpi();
    SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr);
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
        screen::setDisplay(Vec2(mode.w, mode.h), dpi);
}

/// From the window's units, y down, to pixels, y up.
Vec2 toPixelOffset(int x, int y)
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(sdl::window(), &width, &height);
    // In a window of 640 by 360 units over 1280 by 720 pixels, (10, 20) becomes (20, -40).
    // `toPixel` then adds the height, giving (20, 680); a delta needs no such shift.
    return Vec2(x, -y) * screen::size() / Vec2(width, height);
}

Vec2 toPixel(int x, int y)
{
    return toPixelOffset(x, y) + Vec2(0, screen::height());
}

// Names a key by its place on the keyboard, not by the letter that the user's layout gives it.
// Left and right modifiers share a name.
std::string keyName(SDL_Scancode code)
{
    switch (code) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return "shift";
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return "ctrl";
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return "alt";
    case SDL_SCANCODE_AC_BACK: return "escape";
    default: break;
    }
    std::string name = SDL_GetScancodeName(code);
    // Taken as `unsigned char` because `tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

void onKeyEvent(const SDL_KeyboardEvent& event, DeskListener& desk)
{
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    // Comes before the test for repeats, so a held backspace goes on erasing, while a held Return
    // submits once.
    if (down && key == SDLK_BACKSPACE)
        inject::erase();
    if (event.repeat)
        return;
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
        inject::submit();
    desk.onKey(keyName(event.keysym.scancode), down);
}

void onButtonEvent(const SDL_MouseButtonEvent& event, DeskListener& desk)
{
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    // The listener learns the position before the button, so a click lands where it was made even
    // if no motion event came first.
    desk.onMouseMove(toPixel(event.x, event.y), {});
    desk.onKey(event.button == SDL_BUTTON_LEFT ? "mouse-left" : "mouse-right",
               event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
{
    // Fingers and the mouse each have their own way in; neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The calls below need the window and its context. If this throws, the destructor does not
    // run.
    sdl::openWindow(title, width, height);
    SDL_SetWindowMinimumSize(sdl::window(), minimumWidth, minimumHeight);
    // Swapping does not wait for the display; `present` does the pacing.
    SDL_GL_SetSwapInterval(0);
    device::facts() = probeDevice();
    followWishes();
    measureScreen();
    // Both start now, so the first `present` measures from here and not from the clock's epoch.
    frameStart_ = frameDue_ = SteadyClock::now();
}

Window::~Window()
{
    // The context outlives this object, and needs its window.
    capturePointer(false);
    SDL_EnableScreenSaver();
    SDL_HideWindow(sdl::window());
}

void Window::pollEvents(DeskListener& desk)
{
    followWishes();
    for (SDL_Event event; SDL_PollEvent(&event);)
        dispatch(event, desk);
}

void Window::capturePointer(bool captured)
{
    if (captured != static_cast<bool>(SDL_GetRelativeMouseMode()))
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

float Window::present()
{
    SDL_GL_SwapWindow(sdl::window());

    // A cap of 0 or less counts as 1, which avoids dividing by zero; 60 gives about 16.7 ms.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(device::wishes().frameCap, 1);
    // A late frame is not made up for with a burst of early ones.
    frameDue_ = std::max(frameDue_ + period, SteadyClock::now());
    // With a period of 16 ms, a frame due at 116 ms but ready at 130 does not wait, and the next
    // is due at 146.
    std::this_thread::sleep_until(frameDue_);

    // Measured from wake to wake, so the length includes the sleep.
    const auto previousStart = std::exchange(frameStart_, SteadyClock::now());
    return std::chrono::duration<float>(frameStart_ - previousStart).count();
}

void Window::followWishes()
{
    const DeviceWishes& wishes = device::wishes();
    // Stores the wish and compares it with the old one in a single step, so SDL is called only on
    // a change.
    if (std::exchange(fullScreen_, wishes.fullScreen) != wishes.fullScreen)
        SDL_SetWindowFullscreen(sdl::window(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Equal values mean disagreement here: to keep awake, the screen saver must be off.
    if (wishes.keepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        wishes.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (input::textEntryOpen() != static_cast<bool>(SDL_IsTextInputActive()))
        input::textEntryOpen() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::dispatch(const SDL_Event& event, DeskListener& desk)
{
    switch (event.type) {
    case SDL_QUIT: device::quit(); break;
    case SDL_WINDOWEVENT: onWindowEvent(event, desk); break;
    case SDL_TEXTINPUT: inject::type(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKeyEvent(event.key, desk); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onButtonEvent(event.button, desk); break;
    case SDL_MOUSEWHEEL: inject::wheel(event.wheel.preciseY); break;
    case SDL_MOUSEMOTION:
        desk.onMouseMove(toPixel(event.motion.x, event.motion.y),
                         toPixelOffset(event.motion.xrel, event.motion.yrel));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: onFingerEvent(event); break;
    default: break;
    }
}

void Window::onWindowEvent(const SDL_Event& event, DeskListener& desk)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: measureScreen(); break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        // Forgotten together with the cancelled touches. A finger still on the glass then finds no
        // slot, and its later moves and lift are ignored until it touches down anew.
        fingers_.clear();
        inject::cancelAll();
        desk.onFocusLost();
        break;
    default: break;
    }
}

void Window::onFingerEvent(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;  // A touchpad, which moves the mouse.

    const bool down = event.type == SDL_FINGERDOWN;
    // A new touch looks for a free slot, a later event for the slot that holds its finger.
    auto slot = std::ranges::find(fingers_, down ? noFinger : finger.fingerId);
    if (slot == fingers_.end()) {
        if (!down)
            return;
        // With no slot free the list grows by one at its end.
        slot = fingers_.insert(slot, noFinger);
    }

    // Slots are freed, not erased, so the others keep their index: with fingers in 0 and 1,
    // lifting the first lets the next touch take 0 while the second stays 1.
    const int id = static_cast<int>(slot - fingers_.begin());
    // SDL gives 0 to 1 with y down: a y of 0.25 on a height of 720 becomes 540.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * screen::size();
    *slot = event.type == SDL_FINGERUP ? noFinger : finger.fingerId;
    if (down)
        inject::press(id, position);
    else
        inject::move(id, position);
    // Released after the move above, since `move` is ignored once the finger is up; the touch thus
    // ends at its last position.
    if (event.type == SDL_FINGERUP)
        inject::release(id);
}
