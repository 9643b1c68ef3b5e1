// The real game saves settings, a level's reward, an endless run's records, its milestones and the
// profile's best score, an ad's gold and the shop's weapons, and is killed at random moments while
// it does; and it plays each chapter of the campaign from the save that the play scripts keep
// before it, killed in a purchase, a scene's load, at a checkpoint and in a summary, and in chapter
// five's intro and the ending's choice. What one save stored must outlive every later kill.

#include "hud/magaza_ui.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "platform/render/render.h"
#include "platform/storage/detail/prefs_file.h"
#include "platform/storage/json.h"
#include "player/ozel_silahlar.h"
#include "shell/progress_manager.h"
#include "support/temporary_folder.h"
#include "support/write_watch.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using prefs::detail::Value;

constexpr std::string_view settingUp = R"(
load MainMenu
tap SETTINGS
tap GRAPHICS SETTINGS
tap LOW
tap 30 FPS
)";

/// Presses the buy buttons of one of the shop's two columns of four, at `x` across the drive's
/// screen: they buy what the gold pays for.
std::string pressBuyButtons(std::string_view x)
{
    std::string touches;
    for (const std::string_view y : {"0.734", "0.554", "0.374", "0.194"})
        touches += fmt::format("touch 1 down {0} {1}\ntouch 1 up {0} {1}\n", x, y);
    return touches;
}

constexpr std::string_view shopLeft = "0.4425";
constexpr std::string_view shopRight = "0.93";

/// Each pass pays for the first level again, and ends an endless run by death after its milestones
/// of ten and fifteen minutes, which stores its record, its gold, the count of runs and the
/// profile's best score. Then it watches the shop's ad, when it is ready, and presses the buy
/// buttons of the shop's two columns of four, where they lie on the drive's screen, which buys
/// what the gold now pays for.
constexpr std::string_view savingPassSteps = R"(
load Level1_Vitrin
invulnerable on
teleport 0 1.2 150
wait 1
load SonsuzMod
autoplay 6
clock 15
wait 1
hurt 100000
wait 2
load MainMenu
tap Magaza
tap MagazaReklamButonu
wait 4
{buyLeft}{buyRight}tap CLOSE
)";

std::string savingPass()
{
    return fmt::format(savingPassSteps, fmt::arg("buyLeft", pressBuyButtons(shopLeft)),
                       fmt::arg("buyRight", pressBuyButtons(shopRight)));
}

/// What must never shrink: progress, counts and bests. Gold shrinks by a purchase, and so is
/// counted with the price of what it bought.
constexpr std::string_view growing[] = {
    "unlockedLevel",      "ZIVO_KOSU_SAYISI",   "ZIVO_DunyaEnIyi",    "ZIVO_ToplamOyunSn",
    "ZIVO_KILOMETRE",     "ZIVO_KAT_ACIK",      "ZIVO_KampanyaBitti", "ZIVO_SonBolumBitti",
    "ZIVO_PrologIzlendi", "ZIVO_TutorialBitti",
};
/// The settings chosen once, before any kill.
const std::map<std::string, Value> settings{{"ZIVO_GrafikKalitesi", 0}, {"ZIVO_FPS", 30}};

struct Saved {
    prefs::detail::Values prefs;
    int wealth = 0;  ///< The gold, and the prices of the weapons bought.
    int weaponsBought = 0;
    std::set<std::string> runs;  ///< The ids in the table of endless records.
    int bestRunKills = 0;
    int profileBest = 0;
    int boardBest = 0;
};

float numberOf(const Value& value)
{
    if (const int* whole = std::get_if<int>(&value))
        return static_cast<float>(*whole);
    const float* number = std::get_if<float>(&value);
    return number ? *number : -1;
}

int bestOnBoard(const fs::path& file)
{
    sqlite3* board = nullptr;
    int best = 0;
    if (sqlite3_open_v2(file.c_str(), &board, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(board, "SELECT MAX(skor) FROM skorlar", -1, &query, nullptr);
        if (query && sqlite3_step(query) == SQLITE_ROW)
            best = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(board);
    return best;
}

/// The shop's weapons and their prices.
std::map<std::string, int> shopPrices()
{
    std::map<std::string, int> prices;
    for (const MagazaUI::Urun& weapon : MagazaUI::Yerlesikler())
        prices[weapon.silahAdi] = weapon.fiyat;
    for (const OzelSilahlar::Tanim& weapon : OzelSilahlar::Liste())
        prices[std::string(weapon.ad)] = weapon.fiyat;
    return prices;
}

/// Reads the files as the game would on its next start.
Saved readBack(const fs::path& folder)
{
    Saved saved;
    saved.prefs = prefs::detail::File::openWritable(folder / "prefs.db").read();
    if (const auto gold = saved.prefs.find("ZIVO_Altin"); gold != saved.prefs.end())
        saved.wealth = static_cast<int>(numberOf(gold->second));
    for (const auto& [weapon, price] : shopPrices()) {
        const auto bought = saved.prefs.find("ZIVO_Silah_" + weapon);
        if (bought != saved.prefs.end() && numberOf(bought->second) > 0) {
            saved.wealth += price;
            ++saved.weaponsBought;
        }
    }
    if (const auto table = saved.prefs.find("ZIVO_SonsuzSkor"); table != saved.prefs.end()) {
        const Json records = Json::parse(std::get<std::string>(table->second));
        for (const Json& run : records["liste"].items()) {
            saved.runs.insert(run["kosuId"].asString());
            saved.bestRunKills = std::max(saved.bestRunKills, run["kill"].asInt());
        }
    }
    std::ostringstream profile;
    profile << std::ifstream(folder / "profile.json").rdbuf();
    saved.profileBest = Json::parse(profile.str())["bestScores"]["high_score"].asInt();
    saved.boardBest = bestOnBoard(folder / "scores.db");
    return saved;
}

/// How many times a script that a kill stops is played: the kill comes after twice the writes of
/// a launch's first pass at the latest, and the passes after the first in a launch write far less.
/// The kill ends the game long before the last.
constexpr int passesBeforeAKill = 100;

/// The game, in a program of its own: a copy of this process, forked, would be left without the
/// threads that its libraries started here, the graphics driver's among them, and could wait on
/// them for ever.
std::vector<std::string> gameFor(const fs::path& folder, int seed, const fs::path& script,
                                 bool drawing)
{
    const fs::path drive = fs::canonical("/proc/self/exe").parent_path() / "mirvane-drive";
    std::vector<std::string> words{drive, "--data-dir", folder, "--seed", std::to_string(seed)};
    if (!drawing)
        words.emplace_back("--no-drawing");
    words.push_back(script);
    return words;
}

/// How the game ended: 1000 when it finished, more when it failed, or the signal that stopped it.
/// It plays `script` once, and `watch` tells which calls it made on the way.
int play(const fs::path& folder, int seed, std::string_view script,
         const write_watch::Verdict& killBefore, write_watch::Watch* watch = nullptr,
         bool drawing = true)
{
    const TemporaryFolder scripts;
    const fs::path file = scripts / "saving.drive";
    std::ofstream(file) << script;
    const write_watch::Watch ended =
        write_watch::runProgram(folder, gameFor(folder, seed, file, drawing), killBefore);
    if (watch)
        *watch = ended;
    if (ended.timedOut)
        return -1;
    return WIFSIGNALED(ended.status) ? WTERMSIG(ended.status) : WEXITSTATUS(ended.status) + 1000;
}

/// One write that a kill comes before: the `index`th, from 0, to `file` ("" for renames and
/// deletions) since the game started. Some files are written only at times, so the kill comes
/// anyway after `latest` writes in all.
struct Moment {
    std::string file;
    int index = 0;
    int latest = 0;
};

/// As `play`. With a moment it plays the script again and again until that moment, and `watch`
/// tells which calls it made on the way.
int runGame(const fs::path& folder, int seed, std::string_view commands,
            std::optional<Moment> killBefore = std::nullopt, write_watch::Watch* watch = nullptr)
{
    const auto isTheMoment = [&](const std::string& file, const write_watch::Watch& sofar) {
        if (!killBefore)
            return false;
        if (sofar.total() >= killBefore->latest)
            return true;
        const auto written = sofar.writes.find(file);
        const int count = file.empty()                    ? sofar.byPath
                          : written != sofar.writes.end() ? written->second
                                                          : 0;
        return file == killBefore->file && count == killBefore->index;
    };
    std::string script;
    for (int pass = 0; pass < (killBefore ? passesBeforeAKill : 1); ++pass)
        script += fmt::format("{}\n", commands);
    return play(folder, seed, script, isTheMoment, watch);
}

/// Picks a file that a pass writes, then one of its writes, so that each file is hit as often.
Moment pickMoment(const write_watch::Watch& pass, Random& random)
{
    std::vector<Moment> files;
    for (const auto& [file, count] : pass.writes)
        files.push_back({file, count});
    if (pass.byPath > 0)
        files.push_back({"", pass.byPath});
    Moment chosen = files[static_cast<size_t>(random.rangeInt(0, countOf(files)))];
    chosen.index = random.rangeInt(0, chosen.index);
    chosen.latest = 2 * pass.total();
    return chosen;
}

/// A world score waits here until the board holds it, and then goes.
constexpr std::string_view pendingScore = "ZIVO_DunyaBekleyen";

void expectNothingLost(const Saved& before, const Saved& after)
{
    for (const auto& [key, value] : before.prefs) {
        const auto kept = after.prefs.find(key);
        if (key == pendingScore && kept == after.prefs.end()) {
            EXPECT_GE(float(after.boardBest), numberOf(value)) << "a waiting score was lost";
            continue;
        }
        ASSERT_NE(kept, after.prefs.end()) << key << " is gone";
        EXPECT_EQ(kept->second.index(), value.index()) << key;
    }
    for (const std::string_view key : growing) {
        if (const auto earlier = before.prefs.find(key); earlier != before.prefs.end())
            EXPECT_GE(numberOf(after.prefs.find(key)->second), numberOf(earlier->second)) << key;
    }
    for (const auto& [key, value] : settings)
        EXPECT_EQ(after.prefs.find(key)->second, value) << key;
    EXPECT_GE(after.wealth, before.wealth) << "gold was spent on nothing, or lost";
    EXPECT_GE(after.weaponsBought, before.weaponsBought);
    EXPECT_GE(after.bestRunKills, before.bestRunKills);
    EXPECT_GE(after.runs.size(), before.runs.size());
    EXPECT_GE(after.profileBest, before.profileBest);
    EXPECT_GE(after.boardBest, before.boardBest);
}

}  // namespace

TEST(KillWhileSaving, NeverLosesWhatAnEarlierSaveStored)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Seventeen whole passes of the game take minutes under the sanitizers; the stores' own kill
    // tests run there, and this one in the ordinary build.
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
#endif
    // This process has drawn, as it has when other tests ran before in it; the game that is killed
    // must not hang on what the graphics driver started here.
    render::screenshot();
    constexpr int rounds = 16;
    const TemporaryFolder data;
    ASSERT_EQ(runGame(data.path(), 1, settingUp), 1000);
    write_watch::Watch pass;
    ASSERT_EQ(runGame(data.path(), 1, savingPass(), std::nullopt, &pass), 1000);
    Saved before = readBack(data.path());
    ASSERT_GT(before.prefs.size(), 10u);
    ASSERT_EQ(before.runs.size(), 1u);
    ASSERT_GT(before.profileBest, 0);
    ASSERT_GT(before.weaponsBought, 0);
    ASSERT_TRUE(before.prefs.contains("ZIVO_SonReklamZamani"));
    // The preferences, the profile and the record table at least.
    ASSERT_GE(pass.writes.size(), 3u);

    Random moments(1804);
    int grew = 0;
    int bought = 0;
    int hit = 0;
    int round = 0;
    // On a busy machine the writes of a pass come in another order, and fewer kills may fall after
    // a run was recorded: then more rounds are played, up to twice as many, until two did.
    for (; round < rounds || ((grew <= 1 || bought == 0) && round < 2 * rounds); ++round) {
        const Moment moment = pickMoment(pass, moments);
        write_watch::Watch watch;
        ASSERT_EQ(runGame(data.path(), round + 1870, savingPass(), moment, &watch), SIGKILL)
            << "the game stopped by itself after " << watch.total() << " writes";
        const bool onTime = watch.total() < moment.latest;
        SCOPED_TRACE(
            onTime ? fmt::format("killed before write {} to \"{}\"", moment.index, moment.file)
                   : fmt::format("killed after {} writes", moment.latest));
        hit += onTime;
        const Saved after = readBack(data.path());
        expectNothingLost(before, after);
        grew += after.runs.size() > before.runs.size();
        bought += after.weaponsBought > before.weaponsBought;
        before = after;
    }
    // The kills also let saves through, or they would test nothing.
    EXPECT_GT(grew, 1);
    EXPECT_GT(bought, 0);
    EXPECT_GE(hit, round / 2) << "most kills came after the moment chosen";
}

namespace {

/// A chapter played from a save that the campaign's play scripts keep, as the game opens on it at
/// the main menu. Each moment of the play where a kill may fall begins at a line `mark MOMENT`,
/// which writes a sound into the data folder, so that a kill can be placed among the writes of that
/// moment alone. Every chapter first buys a gun in the shop; the player is shielded, and is taken
/// where he is wanted and the bosses are wounded by command, as no player could be: what is tested
/// is what the disk keeps.
struct Chapter {
    const char* name;
    const char* save;  ///< One of the saves that the play scripts keep.
    int gold;          ///< Earned elsewhere and stored before the play, so that the shop sells.
    int continues;     ///< The level that "continue" opens on the save.
    std::string_view play;
};

const Chapter chapters[] = {
    {.name = "chapter1", .save = "after_chapter1", .gold = 500, .continues = 2, .play = R"(
mark purchase
tap 450 GOLD
wait 0.5
tap CLOSE
mark load
tap BolumSec
tap LEVEL 1  ✓
wait 2
expect scene == "Level1_Vitrin"
tap Atla
wait 1.5
invulnerable on
mark checkpoint
teleport 0 0.1 79
wait 1
expect text CHECKPOINT
teleport 0 0.1 144
look 0 0
mark summary
key w down
wait 3
key w up
wait 8
expect text LEVEL COMPLETE
wait 3
mark next
tap Devam
wait 3
expect scene == "Level2"
)"},
    {.name = "chapter2", .save = "after_chapter1", .gold = 1000, .continues = 2, .play = R"(
mark purchase
tap 950 GOLD
wait 0.5
tap CLOSE
mark load
tap DevamEt
wait 3.5
expect scene == "Level2"
tap Atla
wait 2
invulnerable on
mark checkpoint
teleport -8 4.7 3.5
wait 0.5
expect text CHECKPOINT
teleport -8 4.8 14
wait 5
mark summary
wound Mutant 1000
wait 2
wound Mutant 760
wait 0.5
tap BossFinisherButonu
wait 6
expect pauses == ["bolumsonu"]
wait 7
expect text LEVEL COMPLETE
wait 3
mark next
tap Devam
wait 3
expect scene == "Level3"
)"},
    {.name = "chapter3", .save = "after_chapter2", .gold = 1000, .continues = 3, .play = R"(
mark purchase
tap 1200 GOLD
wait 0.5
tap CLOSE
mark load
tap DevamEt
wait 3.5
expect scene == "Level3"
tap Atla
wait 1.5
invulnerable on
teleport 0 0.1 103.5
wait 0.5
expect text CURSE SEAL ACQUIRED
mark checkpoint
teleport 0 0.1 114.5
wait 0.5
expect text CHECKPOINT
teleport 0 0.1 156.5
mark summary
wait 15
expect text ZEFRAN
wound Zefran 1950
wait 2
tap SonDarbeButonu
wait 9
expect pauses == ["bolumsonu"]
wait 7
expect text LEVEL COMPLETE
wait 3
mark next
tap Devam
wait 3
expect scene == "Level4"
)"},
    {.name = "chapter4", .save = "after_chapter3", .gold = 0, .continues = 4, .play = R"(
mark purchase
tap 1400 GOLD
wait 0.5
tap CLOSE
mark load
tap DevamEt
wait 3.5
expect scene == "Level4"
tap Atla
wait 1.5
invulnerable on
teleport -54 0.1 16
wait 0.5
teleport -54 0.1 62
wait 0.5
teleport 54 0.1 62
wait 0.5
expect text SEAL BROKEN - THE GATE IS OPENING!
wait 3
mark checkpoint
teleport 0 0.1 111
wait 0.5
expect text CHECKPOINT
look 0 0
key w down
wait 2
key w up
mark summary
wait 16
expect text SKELETON KING
wound IskeletKral 2250
wait 2
wound IskeletKral 1900
wait 0.3
stagger 2.5 IskeletKral
wait 0.3
tap TEAR IT APART
wait 7
expect pauses == ["bolumsonu"]
wait 8
expect text LEVEL COMPLETE
wait 3
mark next
tap Devam
wait 3
expect scene == "Level5Giris"
)"},
    // Hell's intro, hell, the ending and its choice of the sixth chapter. The throne room's door
    // records its checkpoint as it shuts behind the player.
    {.name = "chapter5", .save = "after_chapter4", .gold = 0, .continues = 5, .play = R"(
mark purchase
tap 700 GOLD
wait 0.5
tap CLOSE
mark intro
tap DevamEt
wait 2
expect scene == "Level5Giris"
wait 3
mark load
touch 1 down 0.5 0.5
touch 1 up 0.5 0.5
wait 1.5
expect scene == "Level5"
wait 1
tap Atla
wait 2
invulnerable on
mark checkpoint
teleport 0 0.1 146
look 0 0
key w down
wait 0.7
key w up
wait 19
expect text KING OF HELL
wait 1.5
mark summary
wound KralCehennem 6600
wait 2
expect text ESCAPE: 1:1
teleport 0 1.6 -5
look 180 0
key w down
wait 2
key w up
wait 10
expect text LEVEL COMPLETE
wait 3
mark ending
tap Devam
wait 3
expect text The king fell. The throne stood empty.
wait 27
touch 1 down 0.5 0.5
touch 1 up 0.5 0.5
wait 3
expect text ENTER ENDLESS MODE
mark choice
tap Buton_CHAPTER 6: QEVDONALDS
wait 2.5
expect scene == "Level6"
)"},
    // The diner's checkpoint is kept as the hook's lesson ends; the judge's fall opens the exit
    // before the clock tower, and the last summary leads back to the main menu.
    {.name = "chapter6", .save = "chapter6_begun", .gold = 0, .continues = 6, .play = R"(
mark purchase
tap 1700 GOLD
wait 0.5
tap CLOSE
mark load
tap DevamEt
wait 2.5
expect scene == "Level6"
wait 1.2
touch 1 down 0.5 0.5
touch 1 up 0.5 0.5
wait 1.5
invulnerable on
autoplay 90 until kills >= 3
wait 10.5
autoplay 20 until hook.pulled >= 1
autoplay 20 until kills >= 4
mark checkpoint
wait 17.5
expect text CHECKPOINT
teleport 125 0.1 205
wait 1
teleport 125 0.1 212
wait 12
expect text RUMETADRA
mark summary
wound Rumetadra 8400
wait 0.3
expect text EXIT OPENED
wait 3
teleport 125 0.1 243
look 0 0
key w down
wait 2
key w up
wait 12
expect text LEVEL COMPLETE
wait 3
mark next
tap Devam
wait 3
expect scene == "MainMenu"
)"},
};

constexpr std::string_view markPrefix = "mark-";

/// The chapter's play as the drive tool takes it, its marks written into `folder`. It opens the
/// shop at once, and ends with a mark of its own.
std::string scriptOf(const Chapter& chapter, const fs::path& folder)
{
    std::string script = "wait 1\ntap Magaza\nwait 0.5\n";
    std::istringstream lines{std::string(chapter.play) + "mark end\n"};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("mark "))
            line = fmt::format(
                "clip Ses/Bekci/Sekme {}",
                (folder / fmt::format("{}{}.wav", markPrefix, line.substr(5))).string());
        script += line + '\n';
    }
    return script;
}

/// Counts the writes of each moment of a play, as the marks divide it.
class Moments {
public:
    /// Before each write. Returns whether it opened a moment.
    bool see(const std::string& file)
    {
        if (file.starts_with(markPrefix)) {
            const std::string moment = file.substr(markPrefix.size(), file.size() - 9);
            if (moment == current_)
                return false;
            seen_.push_back(current_ = moment);
            return true;
        }
        ++writes_[current_];
        return false;
    }

    int writesOf(const std::string& moment) const
    {
        const auto found = writes_.find(moment);
        return found != writes_.end() ? found->second : 0;
    }

    const std::string& current() const { return current_; }
    bool isPast(const std::string& moment) const
    {
        return std::ranges::find(seen_, moment) != seen_.end() && current_ != moment;
    }

private:
    std::string current_ = "start";
    std::vector<std::string> seen_{current_};
    std::map<std::string, int> writes_;
};

/// Gold that the player earned elsewhere, stored between two launches.
void giveGold(const fs::path& folder, int amount)
{
    prefs::detail::File file = prefs::detail::File::openWritable(folder / "prefs.db");
    prefs::detail::Values values = file.read();
    const auto gold = values.find("ZIVO_Altin");
    values["ZIVO_Altin"] =
        amount + (gold != values.end() ? static_cast<int>(numberOf(gold->second)) : 0);
    file.write(values, {"ZIVO_Altin"});
}

/// The game's files in `from`, as they lie on the disk, copied into `to`. The database's shared
/// index belongs to the process that has it open, and the marks and the state that the drive
/// tool keeps beside a save are no files of the game.
void copySave(const fs::path& from, const fs::path& to)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.ends_with("-shm") && !name.starts_with(markPrefix) &&
            name != "state.json")
            fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
    }
}

/// Where the play scripts keep their saves, beside the programs.
fs::path keptSaves()
{
    return fs::canonical("/proc/self/exe").parent_path() / "tests" / "saves";
}

/// What the game shows when it is started again on `folder`: the main menu's state, the shop's
/// texts, and the state once "continue" has opened a level.
struct Restarted {
    Json menu;
    Json shop;
    Json continued;
};

Restarted restart(const fs::path& folder)
{
    const TemporaryFolder scripts;
    const fs::path file = scripts / "restart.drive";
    std::ofstream(file) << R"(expect scene == "MainMenu"
wait 1
state
tap Magaza
wait 0.5
texts
tap CLOSE
tap DevamEt
wait 3
state
)";
    const fs::path drive = fs::canonical("/proc/self/exe").parent_path() / "mirvane-drive";
    const std::string command = fmt::format("'{}' --no-drawing --data-dir '{}' '{}'",
                                            drive.string(), folder.string(), file.string());
    FILE* output = popen(command.c_str(), "r");
    // The state and the texts, each a line of JSON; nothing else that it prints starts so.
    std::vector<Json> printed;
    std::string line;
    for (int c = 0; output && (c = fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (line.starts_with('{') || line.starts_with('['))
            printed.push_back(Json::parse(line));
        line.clear();
    }
    const int status = output ? pclose(output) : -1;
    if (status != 0 || printed.size() != 3) {
        ADD_FAILURE() << "the game, started again, failed its checks (" << status << ")";
        return {};
    }
    return {printed[0], printed[1], printed[2]};
}

/// What the player sees of the save when the game starts again on it: the gold and the chapters
/// open are those stored, the shop sells every gun not bought and no other, and "continue" opens
/// the level that the earlier save continued at, or a later one.
void expectTheGameSees(const fs::path& folder, const Saved& saved, int continues)
{
    const Restarted game = restart(folder);
    if (game.menu.isNull())
        return;
    const auto stored = [&](const std::string& key) {
        const auto found = saved.prefs.find(key);
        return found != saved.prefs.end() ? static_cast<int>(numberOf(found->second)) : 0;
    };
    EXPECT_EQ(game.menu["gold"].asInt(), stored("ZIVO_Altin"));
    EXPECT_EQ(game.menu["unlocked"].asInt(), std::max(stored("unlockedLevel"), 1));
    std::vector<std::string> shown;
    for (const Json& text : game.shop.items())
        shown.push_back(text.asString());
    EXPECT_EQ(std::ranges::count(shown, "OWNED"), saved.weaponsBought) << game.shop.dump();
    for (const auto& [weapon, price] : shopPrices()) {
        const bool offered = std::ranges::count(shown, fmt::format("{} GOLD", price)) > 0;
        EXPECT_NE(offered, stored("ZIVO_Silah_" + weapon) > 0)
            << weapon << " in " << game.shop.dump();
    }
    const std::string scene = game.continued["scene"].asString();
    EXPECT_GE(ProgressManager::SahnedenLevel(scene), continues) << "continue opened " << scene;
}

struct Kill {
    const char* chapter;
    const char* moment;
    /// Where among the moment's writes the kill falls: 0 before the first, 1 after the last, at
    /// the mark of the next moment.
    float share;
};

std::string nameOf(const Kill& kill)
{
    return fmt::format("{}_{}", kill.chapter, kill.moment);
}

/// Every moment of every chapter: a purchase in the shop, a scene loading, a checkpoint being
/// taken and a summary on screen, in each chapter, with chapter five's intro and the ending's
/// choice of the sixth.
const Kill kills[] = {
    {"chapter1", "purchase", 0.5f},   {"chapter1", "load", 0},
    {"chapter1", "checkpoint", 1},    {"chapter1", "summary", 0.5f},
    {"chapter1", "next", 1},          {"chapter2", "purchase", 0},
    {"chapter2", "load", 0.5f},       {"chapter2", "checkpoint", 0},
    {"chapter2", "summary", 0},       {"chapter2", "next", 0.5f},
    {"chapter3", "purchase", 1},      {"chapter3", "load", 1},
    {"chapter3", "checkpoint", 0.5f}, {"chapter3", "summary", 1},
    {"chapter3", "next", 0},          {"chapter4", "purchase", 0.5f},
    {"chapter4", "load", 0},          {"chapter4", "checkpoint", 1},
    {"chapter4", "summary", 0.5f},    {"chapter4", "next", 1},
    {"chapter5", "purchase", 0},      {"chapter5", "intro", 0.5f},
    {"chapter5", "load", 0},          {"chapter5", "checkpoint", 0.5f},
    {"chapter5", "summary", 0.5f},    {"chapter5", "ending", 0.5f},
    {"chapter5", "choice", 0.5f},     {"chapter6", "purchase", 0.5f},
    {"chapter6", "load", 1},          {"chapter6", "checkpoint", 0.5f},
    {"chapter6", "summary", 0},       {"chapter6", "next", 0.5f},
};

class KillAcrossTheCampaign : public testing::TestWithParam<Kill> {};

}  // namespace

// Each kill comes before a write to any file of the game, within one moment of a chapter's play.
// A first play, killed at the end of that moment, counts the moment's writes, so that the kill can
// fall at a share of them; the second, from the same save, is killed there. Everything that was on
// the disk as the moment began must still be there, in the files as the game reads them and in
// what it shows when it starts again on them.
TEST_P(KillAcrossTheCampaign, KeepsWhatEveryEarlierSaveStored)
{
    render::screenshot();
    const Kill& kill = GetParam();
    const Chapter& chapter = *std::ranges::find(chapters, std::string_view(kill.chapter),
                                                [](const Chapter& c) { return c.name; });
    const fs::path kept = keptSaves() / chapter.save;
    ASSERT_TRUE(fs::exists(kept / "prefs.db"))
        << "there is no save in " << kept << ": the play scripts that keep it run first";

    // The save as earlier launches left it: the campaign so far, the settings chosen in the menu,
    // and gold earned elsewhere.
    const TemporaryFolder start;
    copySave(kept, start.path());
    ASSERT_EQ(runGame(start.path(), 1, settingUp), 1000);
    giveGold(start.path(), chapter.gold);
    constexpr int seed = 2;
    constexpr bool drawing = false;
    const std::string moment = kill.moment;

    const TemporaryFolder counted;
    copySave(start.path(), counted.path());
    Moments first;
    const auto countUntilPast = [&](const std::string& file, const write_watch::Watch&) {
        first.see(file);
        return first.isPast(moment);
    };
    ASSERT_EQ(play(counted.path(), seed, scriptOf(chapter, counted.path()), countUntilPast, nullptr,
                   drawing),
              SIGKILL)
        << "the play ended before " << moment;
    const int writes = first.writesOf(moment);
    const int index = static_cast<int>(std::lround(kill.share * static_cast<float>(writes)));

    const TemporaryFolder data;
    const TemporaryFolder earlier;
    copySave(start.path(), data.path());
    Moments pass;
    bool onTime = false;
    const auto isTheMoment = [&](const std::string& file, const write_watch::Watch&) {
        if (pass.see(file) && pass.current() == moment)
            copySave(data.path(), earlier.path());
        if (pass.isPast(moment)) {
            onTime = index == writes;
            return true;
        }
        onTime = pass.current() == moment && !file.starts_with(markPrefix) &&
                 pass.writesOf(moment) == index + 1;
        return onTime;
    };
    SCOPED_TRACE(fmt::format("killed before write {} of {} in {}", index, writes, nameOf(kill)));
    ASSERT_EQ(
        play(data.path(), seed, scriptOf(chapter, data.path()), isTheMoment, nullptr, drawing),
        SIGKILL);
    EXPECT_TRUE(onTime) << "the kill fell outside the moment";
    RecordProperty("writes", writes);
    RecordProperty("killedBefore", index);

    const Saved after = readBack(data.path());
    expectNothingLost(readBack(earlier.path()), after);
    expectTheGameSees(data.path(), after, chapter.continues);
}

INSTANTIATE_TEST_SUITE_P(Campaign, KillAcrossTheCampaign, testing::ValuesIn(kills),
                         [](const testing::TestParamInfo<Kill>& info) {
                             return nameOf(info.param);
                         });
