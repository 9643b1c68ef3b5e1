/*
 * Hosts the game in this process and plays it in fixed steps while a script's lines run as
 * commands against it. The constructor readies the data folder, the screen, the clock and the
 * preferences before the game starts, then plays one frame. After that wait() and tap() advance
 * through step(), which moves the fingers, plays the frame, lets the watchers look at the result
 * and then throws if an error was logged. Commands get the Driver itself, so they work through the
 * same methods.
 */
#include "tools/drive/driver.h"

#include "tools/drive/body_watch.h"

#include "content/scenes/chain_hook_trial.h"
#include "content/scenes/duel_trial.h"
#include "content/scenes/eye_arena_trial.h"
#include "content/scenes/hell_arena_trial.h"
#include "content/scenes/hospital_trial.h"
#include "content/scenes/keeper_trial.h"
#include "content/scenes/king_arena_trial.h"
#include "content/scenes/mutant_arena_trial.h"
#include "content/scenes/samurai_trial.h"
#include "content/scenes/square_trial.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/scene/clocks.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "tools/drive/bot.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_state.h"
#include "tools/drive/proving_ground.h"
#include "tools/drive/saves.h"

#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

/// Noon on 1 June 2025, UTC: the calendar must not make two runs differ.
constexpr double scriptEpoch = 1'748'779'200;
constexpr int tappingFinger = 90;
// Shared by the whole process, so that framesPerSecond() can answer without a Driver.
int stepsPerSecond = 60;

std::filesystem::path makeTemporaryFolder()
{
    // mkdtemp writes the real name over the X's, so this must be a string that can be changed, and
    // it holds the folder's path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "mirvane-drive-XXXXXX";
    if (!mkdtemp(pattern.data()))
        failCommand("cannot make the folder {}", pattern);
    return pattern;
}

void storePreference(std::string_view assignment)
{
    // Only the first = splits: "a=b=c" has the key "a" and the value "b=c". An = at the very start
    // would leave the key empty, and is refused.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        failCommand("--pref expects KEY=VALUE, not '{}'", assignment);
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);

    // The integer must be tried first, since 3 would pass as a float too and be stored as the
    // wrong type. Quotes make both parses fail, which keeps "3" a text.
    if (const std::optional<int> integer = text::parseInt(value))
        prefs::setInt(key, *integer);
    else if (const std::optional<float> number = text::parseFloat(value))
        prefs::setFloat(key, *number);
    else
        prefs::setString(key, value.empty() ? "" : Arguments(value).text());
}

}  // namespace

// Errors logged before this point are not held against the script. Those that the game logs while
// it starts are, and the step() at the end raises them.
Driver::Driver(const DriveOptions& options, std::ostream& output)
    : output_(output), earlierErrors_(loggedErrorCount()), seed_(options.launch.seed),
      realTime_(!options.launch.server.empty())
{
    stepsPerSecond = options.framesPerSecond;
    bot_ = std::make_unique<Bot>();
    LaunchOptions launch = options.launch;
    if (!options.savedData.empty() && !launch.dataFolder.empty())
        failCommand("--data-from plays on a copy, in a folder of its own: leave out --data-dir");
    // temporaryFolder_ stays empty when the caller named a folder, and that is how the destructor
    // knows to leave the caller's data alone. With savedData the check above has made sure that a
    // temporary folder is made here.
    if (launch.dataFolder.empty())
        launch.dataFolder = temporaryFolder_ = makeTemporaryFolder();
    Json kept;
    try {
        if (!options.savedData.empty())
            kept = Json::parse(saves::restore(options.savedData, launch.dataFolder));
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        std::error_code ignored;
        // The error_code form keeps a failed deletion from replacing the exception that is about
        // to be thrown again.
        std::filesystem::remove_all(temporaryFolder_, ignored);
        throw;
    }
    beginRun(std::move(kept));

    screen::resize(options.size.x, options.size.y);
    screen::setDisplay(screen::size(), screen::dpi());
    // Script time starts at the same moment in each run and moves on with the game's clock. A game
    // that talks to a server keeps the real time.
    if (!realTime_)
        device::setWallClock([] { return scriptEpoch + clocks::preciseSinceLaunch(); });

    game::prepare(launch);
    // Stored after prepare() and before start(), so that the game finds them in place when it
    // starts.
    for (const std::string& assignment : options.prefs)
        storePreference(assignment);
    game::start();
    scenes::followLoads(+[](const std::string&) { noteGoldAtLoad(); });
    // Off the game's list, so that neither is ever the scene that the game starts in, nor the one
    // that follows its last.
    scenes::addUnlisted("ProvingGround", buildProvingGround);
    scenes::addUnlisted("GozArenasi", buildEyeArenaTrial);
    scenes::addUnlisted("HastaneDeneme", buildHospitalTrial);
    scenes::addUnlisted("MutantArenasi", buildMutantArenaTrial);
    scenes::addUnlisted("DuelloAlani", buildDuelTrial);
    scenes::addUnlisted("SamurayAvlusu", buildSamuraiTrial);
    scenes::addUnlisted("KralArenasi", buildKingArenaTrial);
    scenes::addUnlisted("CehennemArenasi", buildHellArenaTrial);
    scenes::addUnlisted("ZincirAlani", buildChainHookTrial);
    scenes::addUnlisted("BekciAlani", buildKeeperTrial);
    scenes::addUnlisted("MeydanArenasi", buildSquareTrial);
    step();
}

int Driver::framesPerSecond()
{
    return stepsPerSecond;
}

Driver::~Driver()
{
    // The bot goes while the game still runs, and the folder only once the game has stopped using
    // it.
    bot_.reset();
    game::stop();
    std::error_code ignored;
    if (!temporaryFolder_.empty())
        std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::run(std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            execute(line);
        } catch (const std::exception& failure) {
            // Blank lines and comments are counted too, so the number is the line's place in the
            // script.
            failCommand("line {}: {}: {}", number, line, failure.what());
        }
    }
}

void Driver::run(std::string_view script)
{
    std::istringstream lines{std::string(script)};
    run(lines);
}

void Driver::step()
{
    // Taken before any work, so that the sleep at the end covers only what is left of the step. At
    // 60 frames a second, a frame that took 6 ms sleeps for about 10.7 ms, and one that took 20 ms
    // does not sleep.
    const auto began = std::chrono::steady_clock::now();
    // The bot keeps its fingers down from one `autoplay` to the next, and lifts them for any
    // other command that plays a frame.
    if (!bot_->isPlaying())
        bot_->letGo();
    // Fingers move before the frame, so that this frame already sees them.
    fingers_.update();
    frame::step(1.0f / float(stepsPerSecond));
    if (watchesBodies)
        body_watch::watch();
    watchHook();
    watchPlay();
    // Comes after the watchers, so that an error logged by one of them fails this same step.
    failOnLoggedError();
    if (realTime_)
        std::this_thread::sleep_until(began + std::chrono::duration<double>(1.0 / stepsPerSecond));
}

void Driver::wait(float seconds)
{
    // Rounds to whole frames: at 60 a second, 0.1 seconds plays 6, while 0.005 plays none.
    for (int left = roundToInt(seconds * float(stepsPerSecond)); left > 0; --left)
        step();
}

void Driver::tap(Vec2 point)
{
    // The press and the release each get a frame of their own, so that the game sees the finger
    // down before it sees it lifted.
    inject::press(tappingFinger, point);
    step();
    inject::release(tappingFinger);
    step();
    // What the tap opened or loaded has its start in one more frame.
    step();
}

void Driver::print(std::string_view line)
{
    // The flush puts each result out at once, even if a later command brings the process down.
    output_ << line << std::endl;
}

void Driver::execute(std::string_view line)
{
    Arguments arguments(line);
    if (arguments.empty())
        return;
    // Reading a word uses it up, so the command finds only its own arguments.
    const std::string name = arguments.word();
    if (name.starts_with('#'))
        return;

    const auto command = std::ranges::find(commands(), name, &Command::name);
    if (command == commands().end())
        failCommand("unknown command");
    command->run(*this, arguments);
    // What the command did not read is one argument too many. This shows only after it has run, so
    // its effects stand although the script fails.
    if (!arguments.empty())
        failCommand("too many arguments for {} {}", command->name, command->usage);
    // Catches errors from commands that play no frame and so never reach the check in step().
    failOnLoggedError();
}

void Driver::failOnLoggedError() const
{
    if (loggedErrorCount() > earlierErrors_)
        failCommand("the game logged an error");
}
