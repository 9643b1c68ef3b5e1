/// All that differs between a phone and a desktop, but for the screen and input.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// What the machine is. Opening the window fills in the truth; without one the facts stay as they
/// are here, so that a scripted game is the same on every machine.
struct DeviceFacts {
    int memoryMb = 8192;
    int cores = 8;
    std::string gpuName = "Offscreen";
    std::string model = "Headless";
    std::string language = "en";  ///< The user's language as a two-letter lower-case code.
};

/// What the game asks of its window, which follows before the next frame.
struct DeviceWishes {
    int frameCap = 60;  ///< Frames a second at most.
    bool keepAwake = false;
    bool fullScreen = false;
    bool windowed = false;  ///< The player's choice, which `fillDisplay` respects.
    bool quit = false;
};

struct CalendarDate {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;    ///< 1 to 31.
};

namespace device {

DeviceFacts& facts();
DeviceWishes& wishes();

/// The game's version, such as "1.0.0".
std::string_view appVersion();

/// True when built with MIRVANE_DEVELOPMENT defined; such builds may show diagnostics.
bool isDevelopmentBuild();

/// Asks for the whole display, with none of the system's bars. Returns a one-line report.
std::string fillDisplay();

/// Ends the game once this frame is over.
void quit();

/// One pulse at a strength from 1 to 255. Silent where nothing can vibrate.
void vibrate(int milliseconds, int strength);
/// Replaces what `vibrate` shakes, for scripts and tests; an empty one restores the default.
void setVibrationTarget(std::function<void(int milliseconds, int strength)> target);

/// Hands a text to other programs: on a desktop, through the clipboard. False when it could not.
bool share(std::string_view title, std::string_view text);
/// Replaces where `share` sends its text, for scripts and tests; an empty one restores the default.
void setShareTarget(std::function<bool(std::string_view title, std::string_view text)> target);

/// Shows an http or https address in the user's browser. False when it could not.
bool openLink(std::string_view url);

/// Seconds since 1970-01-01 00:00 UTC.
double utcSeconds();

/// The date that `utcSeconds` falls on in the user's time zone.
CalendarDate localDate();

/// Replaces the source of `utcSeconds`, for scripts and tests.
void setWallClock(std::function<double()> clock);

/// Where saved data lives: `$XDG_DATA_HOME/mirvane` unless set. It need not exist yet.
std::filesystem::path dataFolder();
void setDataFolder(std::filesystem::path folder);

}  // namespace device
