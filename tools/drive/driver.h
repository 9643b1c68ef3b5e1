/// The real game with no window, at a fixed frame rate, run by a script.
#pragma once

#include "app/game.h"
#include "app/stand_in_fingers.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Bot;

struct DriveOptions {
    /// Without a data folder the game gets a temporary one.
    LaunchOptions launch{.seed = 1};
    /// A save that an earlier script kept, copied into the temporary data folder before the game
    /// starts.
    std::filesystem::path savedData;
    Int2 size{1280, 720};
    /// Each is KEY=VALUE. 3 is stored as an integer, 3.0 as a float, and "3" or three as a text.
    std::vector<std::string> prefs;
    /// The frames that make a second of game: what a phone at 30, 60 or 120 Hz would step.
    int framesPerSecond = 60;
};

/// Starts the game when made and stops it when destroyed; a process can have only one.
class Driver {
public:
    /// Frames a second, as the options set them; one process has one rate.
    static int framesPerSecond();

    /// Commands write their results to `output`.
    Driver(const DriveOptions& options, std::ostream& output);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// One command a line; blank lines and those that begin with # are skipped. Throws, naming the
    /// line, at the first command that fails or during which an error is logged.
    void run(std::istream& script);
    void run(std::string_view script);

    /// One frame, undrawn. Throws once an error has been logged.
    void step();
    void wait(float seconds);
    /// A finger's press and release, with the frames that they take.
    void tap(Vec2 point);

    void print(std::string_view line);
    DeskListener& desk() { return fingers_; }
    int seed() const { return seed_; }
    /// One bot for the whole script, so that a run of short `autoplay`s plays as one long one.
    Bot& bot() { return *bot_; }
    /// Whether each step also watches how near the eye the enemies' bodies come. A profile leaves
    /// it out, since it would time that tool's work with the game's.
    bool watchesBodies = true;
    /// How many more times the bot may take the death screen's restart after a death.
    int restartsLeft = 0;

private:
    void execute(std::string_view line);
    void failOnLoggedError() const;

    std::ostream& output_;
    std::filesystem::path temporaryFolder_;
    StandInFingers fingers_;
    std::unique_ptr<Bot> bot_;
    int earlierErrors_;
    int seed_;
    bool realTime_;  ///< A server lives in real time, so a game that talks to one must too.
};
