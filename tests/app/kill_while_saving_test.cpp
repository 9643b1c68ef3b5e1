// The real game saves settings, a level's reward, an endless run's records, its milestones and the
// profile's best score, an ad's gold and the shop's weapons, and is killed at random moments while
// it does; and it plays the campaign, killed in a chapter's summary, a scene's load, at a
// checkpoint and in a purchase. What one save stored must outlive every later kill.

#include "hud/magaza_ui.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "platform/render/render.h"
#include "platform/storage/detail/prefs_file.h"
#include "platform/storage/json.h"
#include "player/ozel_silahlar.h"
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
constexpr std::string_view growing[] = {"unlockedLevel",     "ZIVO_KOSU_SAYISI", "ZIVO_DunyaEnIyi",
                                        "ZIVO_ToplamOyunSn", "ZIVO_KILOMETRE",   "ZIVO_KAT_ACIK"};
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
std::vector<std::string> gameFor(const fs::path& folder, int seed, const fs::path& script)
{
    const fs::path drive = fs::canonical("/proc/self/exe").parent_path() / "mirvane-drive";
    return {drive, "--data-dir", folder, "--seed", std::to_string(seed), script};
}

/// How the game ended: 1000 when it finished, more when it failed, or the signal that stopped it.
/// It plays `script` once, and `watch` tells which calls it made on the way.
int play(const fs::path& folder, int seed, std::string_view script,
         const write_watch::Verdict& killBefore, write_watch::Watch* watch = nullptr)
{
    const TemporaryFolder scripts;
    const fs::path file = scripts / "saving.drive";
    std::ofstream(file) << script;
    const write_watch::Watch ended =
        write_watch::runProgram(folder, gameFor(folder, seed, file), killBefore);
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

/// A pass through the campaign in four stretches, each opened by a mark: a file written in the
/// data folder, so that a kill can be placed among the writes of one stretch. The first chapter is
/// walked to its exit and summary, whose continue loads the hospital; the village is loaded and
/// crossed to its checkpoint, and left; then the shop's ad is watched and its first column bought
/// from.
constexpr std::string_view campaignPass = R"(
load Level1_Vitrin
wait 1
tap Atla
wait 1.5
invulnerable on
teleport 0 0.1 144
look 0 0
{summary}
key w down
wait 3
key w up
wait 8
expect text LEVEL COMPLETE
{load}
tap Devam
wait 3
expect scene == "Level2"
{checkpoint}
load Level3
wait 3
tap Atla
wait 1.5
invulnerable on
teleport 0 0.1 103.5
wait 0.5
expect text CURSE SEAL ACQUIRED
teleport 0 0.1 114.5
wait 0.5
expect text CHECKPOINT
wait 1
load MainMenu
tap Magaza
{purchase}
tap MagazaReklamButonu
wait 4
{buyLeft}tap CLOSE
{end}
)";

constexpr std::string_view markPrefix = "mark-";

std::string campaignScript(const fs::path& folder)
{
    const auto mark = [&](std::string_view stretch) {
        return fmt::format("clip Ses/Bekci/Sekme {}",
                           (folder / fmt::format("{}{}.wav", markPrefix, stretch)).string());
    };
    return fmt::format(campaignPass, fmt::arg("summary", mark("summary")),
                       fmt::arg("load", mark("load")), fmt::arg("checkpoint", mark("checkpoint")),
                       fmt::arg("purchase", mark("purchase")), fmt::arg("end", mark("end")),
                       fmt::arg("buyLeft", pressBuyButtons(shopLeft)));
}

/// Counts the writes of each stretch of a pass, and picks the moment of a kill among them.
class Stretches {
public:
    /// Before each write: the stretch that a mark opens, or the count of the current one.
    void see(const std::string& file)
    {
        if (file.starts_with(markPrefix)) {
            const std::string stretch = file.substr(markPrefix.size(), file.size() - 9);
            if (stretch != current_)
                seen_.push_back(current_ = stretch);
            return;
        }
        ++writes_[current_];
    }

    int writesOf(const std::string& stretch) const
    {
        const auto found = writes_.find(stretch);
        return found != writes_.end() ? found->second : 0;
    }

    const std::string& current() const { return current_; }
    bool isPast(const std::string& stretch) const
    {
        return std::ranges::find(seen_, stretch) != seen_.end() && current_ != stretch;
    }

private:
    std::string current_ = "start";
    std::vector<std::string> seen_{current_};
    std::map<std::string, int> writes_;
};

/// Gold that the player earned elsewhere, stored between two launches, so that each pass has a
/// weapon to buy.
void giveGold(const fs::path& folder, int amount)
{
    prefs::detail::File file = prefs::detail::File::openWritable(folder / "prefs.db");
    prefs::detail::Values values = file.read();
    const auto gold = values.find("ZIVO_Altin");
    values["ZIVO_Altin"] =
        amount + (gold != values.end() ? static_cast<int>(numberOf(gold->second)) : 0);
    file.write(values, {"ZIVO_Altin"});
}

/// A kill among the writes of a stretch, at a share of the writes that it made in the first pass.
struct CampaignKill {
    const char* stretch;
    float share;
};

class KillAcrossTheCampaign : public testing::TestWithParam<const char*> {};

}  // namespace

// Five kills in each stretch: before its first write, among its writes, before its last. Each kill
// comes before a write to any stored file of the game, and where a later pass writes less than the
// first, at the next mark at the latest. What the pass before stored must be there after each.
TEST_P(KillAcrossTheCampaign, NeverLosesWhatAnEarlierSaveStored)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
#endif
    render::screenshot();
    const std::string stretch = GetParam();
    constexpr float shares[] = {0, 0.25f, 0.5f, 0.75f, 1};
    const TemporaryFolder data;
    const std::string script = campaignScript(data.path());
    ASSERT_EQ(runGame(data.path(), 1, settingUp), 1000);
    constexpr int goldEachPass = 1800;
    giveGold(data.path(), goldEachPass);

    Stretches first;
    const auto count = [&](const std::string& file, const write_watch::Watch&) {
        first.see(file);
        return false;
    };
    ASSERT_EQ(play(data.path(), 1, script, count), 1000);
    const int writes = first.writesOf(stretch);
    ASSERT_GT(writes, 0) << stretch << " stores nothing";
    ASSERT_GE(numberOf(readBack(data.path()).prefs.at("unlockedLevel")), 2);
    ASSERT_GT(readBack(data.path()).weaponsBought, 0);

    int onTime = 0;
    int bought = 0;
    for (const float share : shares) {
        giveGold(data.path(), goldEachPass);
        const Saved before = readBack(data.path());
        const int index =
            std::min(static_cast<int>(share * static_cast<float>(writes)), writes - 1);
        Stretches pass;
        bool killedInTime = false;
        const auto isTheMoment = [&](const std::string& file, const write_watch::Watch&) {
            pass.see(file);
            if (pass.isPast(stretch))
                return true;
            killedInTime = pass.current() == stretch && !file.starts_with(markPrefix) &&
                           pass.writesOf(stretch) == index + 1;
            return killedInTime;
        };
        SCOPED_TRACE(fmt::format("killed before write {} of {} in \"{}\"", index, writes, stretch));
        ASSERT_EQ(play(data.path(), 2, script, isTheMoment), SIGKILL);
        onTime += killedInTime;
        const Saved after = readBack(data.path());
        expectNothingLost(before, after);
        bought += after.weaponsBought > before.weaponsBought;
    }
    RecordProperty("writes", writes);
    RecordProperty("killsInTheStretch", onTime);
    EXPECT_GE(onTime, 3) << "most kills fell past the stretch chosen";
    // The kills also let saves through, or they would test nothing.
    if (stretch == "purchase")
        EXPECT_GT(bought, 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, KillAcrossTheCampaign,
                         testing::Values("summary", "load", "checkpoint", "purchase"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
