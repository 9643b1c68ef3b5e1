/*
 * Keeps one process-wide record of facts, wishes and replacement functions, and turns to SDL and
 * the C library where no replacement is set. `vibrate`, `share` and `utcSeconds` try their
 * replacement first, so a script can run without a window or real time. `quit` and `fillDisplay`
 * touch no window: they only write wishes, which the window applies or its owner reads.
 */
#include "platform/host/device.h"

#include "platform/core/utility.h"
#include "platform/host/detail/sdl.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace device {
namespace {

// An empty function or path means "not set", and the default applies.
struct State {
    DeviceFacts facts;
    DeviceWishes wishes;
    std::function<double()> wallClock;
    std::function<bool(std::string_view, std::string_view)> shareTarget;
    std::function<void(int, int)> vibrationTarget;
    std::filesystem::path dataFolder;
};

State& state()
{
    return immortal<State>();
}

SDL_Haptic* openVibrator()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic)
            continue;
        // A device that cannot rumble is closed and the search goes on; the one returned stays
        // open for the caller.
        if (SDL_HapticRumbleInit(haptic) == 0)
            return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

std::filesystem::path userDataHome()
{
    // A relative or empty value is passed over, and `HOME` decides.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/')
        return home;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

DeviceFacts& facts()
{
    return state().facts;
}
DeviceWishes& wishes()
{
    return state().wishes;
}
std::string_view appVersion()
{
    return MIRVANE_VERSION;
}

bool isDevelopmentBuild()
{
#ifdef MIRVANE_DEVELOPMENT
    return true;
#else
    return false;
#endif
}

std::string fillDisplay()
{
    // Recorded even without a window, so that one opened later takes it up in its constructor.
    wishes().fullScreen = !wishes().windowed;
    if (!sdl::hasWindow())
        return "window null";
    return wishes().fullScreen ? "win=OK fullscreen" : "win=OK windowed";
}

void quit()
{
    wishes().quit = true;
}

void vibrate(int milliseconds, int strength)
{
    if (milliseconds < 1)
        return;
    if (state().vibrationTarget) {
        state().vibrationTarget(milliseconds, strength);
        return;
    }
    if (!sdl::hasWindow())
        return;
    // Searched for once, at the first pulse with a window; a null result is kept too.
    static SDL_Haptic* const vibrator = openVibrator();
    // SDL wants a strength from 0 to 1: 51 becomes 0.2, 255 becomes 1.
    if (vibrator)
        SDL_HapticRumblePlay(vibrator, static_cast<float>(strength) / 255,
                             static_cast<Uint32>(milliseconds));
}

void setVibrationTarget(std::function<void(int milliseconds, int strength)> target)
{
    state().vibrationTarget = std::move(target);
}

bool share(std::string_view title, std::string_view text)
{
    if (state().shareTarget)
        return state().shareTarget(title, text);
    // The clipboard takes the text alone, without the title. The copy supplies the closing null
    // that a view may lack.
    return sdl::hasWindow() && SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

void setShareTarget(std::function<bool(std::string_view title, std::string_view text)> target)
{
    state().shareTarget = std::move(target);
}

bool openLink(std::string_view url)
{
    // The system would as readily open a local file or start a program.
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    return isWebAddress && sdl::hasWindow() && SDL_OpenURL(std::string(url).c_str()) == 0;
}

double utcSeconds()
{
    if (state().wallClock)
        return state().wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

CalendarDate localDate()
{
    // Read through `utcSeconds`, so a replaced clock moves the date as well.
    const auto now = static_cast<std::time_t>(utcSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

void setWallClock(std::function<double()> clock)
{
    state().wallClock = std::move(clock);
}

std::filesystem::path dataFolder()
{
    return state().dataFolder.empty() ? userDataHome() / "mirvane" : state().dataFolder;
}

void setDataFolder(std::filesystem::path folder)
{
    state().dataFolder = std::move(folder);
}

}  // namespace device
