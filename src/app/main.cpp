/*
 * Reads the command line, then plays one game in a window from launch to stop. Options write
 * straight into the launch settings, the size and the device's wishes, so parsing must finish
 * before the window opens.
 */
#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/stand_in_fingers.h"
#include "platform/audio/audio.h"
#include "platform/host/device.h"
#include "platform/host/window.h"

#include <random>

namespace {

constexpr const char* title = "ZOOF, MIRVANE";

void play(const LaunchOptions& launch, Int2 size)
{
    // Made first and so destroyed last, after the game has stopped.
    Window window(title, size.x, size.y);
    audio::openDevice();
    game::prepare(launch);
    game::start();
    runMainLoop(window);
    game::stop();
}

}  // namespace

int main(int argc, char** argv)
{
    // The shift clears the top bit, so the seed is never negative: 4294967295 becomes 2147483647,
    // the largest `int`.
    LaunchOptions launch{.seed = static_cast<int>(std::random_device()() >> 1)};
    Int2 size{1280, 720};

    CLI::App program(
        fmt::format("{}: a first-person shooter for fingers, or for keys and a mouse.", title),
        "mirvane");
    program.set_version_flag("--version", fmt::format("mirvane {}", device::appVersion()));
    addLaunchOptions(program, launch, size);
    // The variable counts only when the option is not given.
    program.get_option("--server")->envname("MIRVANE_SERVER");
    program.add_flag("--windowed,!--fullscreen", device::wishes().windowed,
                     "Stay in a window, or fill the screen as by default");
    program.footer(std::string(StandInFingers::help));
    if (const std::optional<int> exitCode = parseCommandLine(program, argc, argv))
        return *exitCode;

    try {
        play(launch, size);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "mirvane: {}\n", failure.what());
        return 1;
    }
}
