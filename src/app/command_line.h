/// The options that the game and the drive tool share. Only their entry points include this.
#pragma once

#include "app/game.h"
#include "platform/core/math.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <optional>

inline Int2 parseScreenSize(const std::string& text)
{
    constexpr Int2 smallest{320, 240};
    constexpr Int2 largest{8192, 8192};

    Int2 size{0};
    char extra = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!wellFormed || size != glm::clamp(size, smallest, largest))
        throw CLI::ValidationError("--size", "expected WxH, from 320x240 to 8192x8192");
    return size;
}

inline void addLaunchOptions(CLI::App& program, LaunchOptions& launch, Int2& size)
{
    const auto setSize = [&size](const std::string& text) { size = parseScreenSize(text); };
    program.add_option_function<std::string>("--size", setSize, "The screen's size in pixels")
        ->type_name("WxH");
    program.add_option("--data-dir", launch.dataFolder, "Where settings and progress are kept")
        ->type_name("DIR");
    program.add_option("--server", launch.server, "The leaderboard server")->type_name("URL");
}

/// The exit code when the program should end here: after its help, its version or a bad option.
inline std::optional<int> parseCommandLine(CLI::App& program, int argc, char** argv)
{
    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), failure.what());
        return 2;
    }
}
