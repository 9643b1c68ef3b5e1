/*
 * Reads the command line into DriveOptions, runs a script's lines through a Driver, and with
 * --play goes on into the game's main loop in a window. Whatever is thrown on the way ends in main
 * as one line on stderr and exit status 1.
 */
#include "app/command_line.h"
#include "app/main_loop.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/host/window.h"
#include "platform/render/render.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

#include <fstream>
#include <iostream>

namespace {

std::string describeCommands()
{
    // The call is padded to 34 columns, so a call of 10 characters is followed by 24 spaces and a
    // longer one only pushes its summary to the right.
    std::string text = "Commands, one a line:";
    for (const Command& command : commands()) {
        const std::string call = fmt::format("{} {}", command.name, command.usage);
        text += fmt::format("\n  {:<34} {}", call, command.summary);
    }
    return text;
}

void drive(const DriveOptions& options, const std::string& scriptPath, bool handOver)
{
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        // Some systems open a directory as a file and fail only at the first read, so it is turned
        // away here by name.
        if (!file || std::filesystem::is_directory(scriptPath))
            failCommand("cannot read {}", scriptPath);
    }
    std::optional<Window> window;
    if (handOver)
        window.emplace("mirvane-drive", options.size.x, options.size.y);

    // Made after the window, and so destroyed before it. It also stays alive while the main loop
    // below runs.
    Driver driver(options, std::cout);
    driver.run(file.is_open() ? file : std::cin);
    if (window) {
        audio::openDevice();
        runMainLoop(*window);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    DriveOptions options;
    std::string scriptPath;
    bool handOver = false;

    CLI::App program("Runs the game from a script, with no window.", "mirvane-drive");
    program.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    program.add_option("--seed", options.launch.seed, "The same seed plays the same game");
    addLaunchOptions(program, options.launch, options.size);
    program
        .add_option("--data-from", options.savedData,
                    "Starts from a copy of the save that a script's keep left in DIR")
        ->type_name("DIR");
    // Each --pref takes one value only; otherwise a script path that follows it would be read as
    // another pair.
    program.add_option("--pref", options.prefs, "A stored integer (3), float (3.0) or text")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    program.add_option("--frame-rate", options.framesPerSecond, "Frames stepped a game second")
        ->check(CLI::Range(10, 240));
    // The flag callbacks run while the line is parsed, so they take effect before the Driver is
    // made.
    program.add_flag_callback(
        "--verbose", [] { setPrintedLogLevel(LogLevel::Info); }, "Print the whole log");
    program.add_flag_callback(
        "--no-drawing", [] { render::setDrawing(false); },
        "Never start the graphics driver, so that its memory stays out of the figures");
    program.add_flag_callback(
        "--no-shortcuts", [] { Animator::ignoresCullSlack = true; },
        "Test every renderer of a figure for being seen, to check that the shortcut by its place "
        "plays the same game");
    program.add_flag("--play", handOver, "After the script, go on playing in a window");
    program.footer(describeCommands());
    if (const std::optional<int> exitCode = parseCommandLine(program, argc, argv))
        return *exitCode;

    try {
        drive(options, scriptPath, handOver);
        // A script that ran to its end still fails if an error was logged on the way.
        return loggedErrorCount() > 0 ? 1 : 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "mirvane-drive: {}\n", failure.what());
        return 1;
    }
}
