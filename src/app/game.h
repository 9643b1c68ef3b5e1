/// The game's launch, shared by the executable, the drive tool and the tests:
/// `prepare`, `start`, any number of `frame::step`, `stop`. Once per process.
#pragma once

#include <filesystem>
#include <string>

struct LaunchOptions {
    std::filesystem::path dataFolder;  ///< Empty for the user's own.
    std::string server;                ///< The leaderboard's address; empty to play offline.
    int seed = 0;
};

namespace game {

/// Opens the saved data and registers content and scenes. No game code has run yet, so the caller
/// may still change preferences or add scenes.
void prepare(const LaunchOptions& options);

/// Runs the start-up hooks and loads the first scene.
void start();

/// Lets every object see the end, then saves.
void stop();

}  // namespace game
