/*
 * Tests the preferences store through what it leaves on disk after restarts, kills, a full disk
 * and a lock held by another connection. The store is one per process, so tests move it between
 * states with open and close, and the fixture gathers the log lines meanwhile. The kill tests run
 * a child that saves rounds in which all counters hold the same number; the parent then reopens
 * the folder and looks for a mixture of rounds.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/utility.h"
#include "platform/storage/detail/prefs_file.h"
#include "support/temporary_folder.h"
#include "support/write_watch.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While the guard lives no file can grow, which stops even the superuser.
auto fillTheDisk()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops. The hard one stays, since a process without privileges could not
    // raise it again when the guard ends.
    const rlimit none{.rlim_cur = 0, .rlim_max = before.rlim_max};
    // Left at its default, this signal would end the process at the first write; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    return ScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

class Prefs : public testing::Test {
protected:
    Prefs() { prefs::open(folder); }

    ~Prefs() override
    {
        prefs::close();
        fs::remove_all(folder);
    }

    // Opening again without closing is enough, because open first saves the store it leaves.
    void restart() { prefs::open(folder); }

    /// What a game killed now would find on its next start.
    prefs::detail::Values onDisk() const
    {
        // The whole folder is copied so that any journal beside the database comes too, and
        // reading the copy leaves the live store undisturbed.
        const TemporaryFolder copy;
        fs::copy(folder, copy.path());
        return prefs::detail::File::openWritable(copy / "prefs.db").read();
    }

    // The name holds characters with a meaning in a URI: unescaped, "%41" would turn into "A" and
    // "?" would end the path. The process id keeps parallel runs apart.
    const fs::path folder = fs::temp_directory_path() / fmt::format("prefs %41?#{}", getpid());
    const fs::path file = folder / "prefs.db";
    std::vector<std::string> warnings;
    // Declared after `warnings`, so it is destroyed before the vector it writes to. Both exist by
    // the time the constructor's body opens the store.
    LogListener listener{[this](LogLevel, std::string_view line) { warnings.emplace_back(line); }};
};

constexpr int counterCount = 50;

/// Counts all the counters up together, and tells `ready` after its first save.
[[noreturn]] void saveForever(const fs::path& folder, int ready)
{
    prefs::open(folder);
    // Carries on from the round found on disk, so rounds grow from one child to the next.
    for (int round = prefs::getInt("0") + 1;; ++round) {
        for (int i = 0; i < counterCount; ++i)
            prefs::setInt(std::to_string(i), round);
        // The length changes with the round, 20,001 in round 1, which ties this value to the
        // counters.
        prefs::setString("ballast", std::string(static_cast<size_t>(20'000 + round), 'x'));
        prefs::save();
        // The first pass closes the pipe; later ones call close(-1), which merely fails.
        close(std::exchange(ready, -1));
    }
}

void killWhileSaving(const fs::path& folder, std::chrono::microseconds delay)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        saveForever(folder, ends[1]);

    // The read below sees the end of the pipe only once no process holds a writing end, this one
    // included.
    close(ends[1]);
    char nothing = 0;
    // Zero bytes means the child closed its end, which it does after its first save.
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // Waits until the child is gone, so that the store is not reopened beside it.
    waitpid(child, nullptr, 0);
}

}  // namespace

TEST_F(Prefs, WorkInMemoryWithoutAFolder)
{
    prefs::close();
    prefs::setInt("gold", 5);
    EXPECT_TRUE(prefs::save());
    EXPECT_EQ(prefs::getInt("gold"), 5);
    // Types are not converted: an int read as a float or a string gives the fallback.
    EXPECT_EQ(prefs::getFloat("gold", 1.5f), 1.5f);
    EXPECT_EQ(prefs::getString("gold", "none"), "none");

    restart();
    EXPECT_FALSE(prefs::has("gold"));
}

TEST_F(Prefs, ValuesTypesAndRemovalsSurviveARestart)
{
    // Five bytes, as "ş" takes two. The length is given because the text would otherwise end at
    // the zero.
    const std::string awkward("ş'\0;", 5);
    prefs::setInt("Rust Pistol'); --", -7);
    // A whole number must still come back as a float; stored as an int it would read as the
    // fallback.
    prefs::setFloat("whole", 2);
    prefs::setFloat("third", 1.0f / 3);
    prefs::setString("digits", "12");
    prefs::setString("awkward", awkward);
    prefs::setBool("gone", true);
    prefs::save();
    // Removed after the save, so the restart itself has to write the removal.
    prefs::remove("gone");
    restart();

    EXPECT_EQ(prefs::getInt("Rust Pistol'); --"), -7);
    EXPECT_EQ(prefs::getFloat("whole"), 2.0f);
    EXPECT_EQ(prefs::getFloat("third"), 1.0f / 3);
    EXPECT_EQ(prefs::getString("digits"), "12");
    EXPECT_EQ(prefs::getString("awkward"), awkward);
    EXPECT_FALSE(prefs::has("gone"));

    prefs::removeAll();
    restart();
    EXPECT_FALSE(prefs::has("whole"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Prefs, AKillAtAnyMomentLeavesAWholeState)
{
    int lastRound = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // An SQLite connection must not be carried across a fork, so the store is closed before
        // the child starts.
        prefs::close();
        killWhileSaving(folder, std::chrono::microseconds(attempt * 370));
        restart();

        const int round = prefs::getInt("0");
        // Strictly greater, since the child completed at least one save before the kill. The
        // exchange hands back the previous round while storing this one.
        ASSERT_GT(round, std::exchange(lastRound, round));
        for (int i = 0; i < counterCount; ++i)
            ASSERT_EQ(prefs::getInt(std::to_string(i)), round);
        ASSERT_EQ(countOf(prefs::getString("ballast")), 20'000 + round);
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Prefs, AKillJustBeforeAnyWriteLeavesAWholeState)
{
    int lastRound = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        prefs::close();
        // Runs from 3 to 198 in steps of 5, to stop at different points within a save.
        const int killAt = 3 + attempt * 5;
        write_watch::run(
            folder, [&] { saveForever(folder, -1); },
            [&](const std::string&, const write_watch::Watch& sofar) {
                return sofar.total() == killAt;
            });
        restart();

        SCOPED_TRACE(fmt::format("killed before write {}", killAt));
        const int round = prefs::getInt("0");
        // Equal is allowed here: an early kill can come before the child has finished a save.
        ASSERT_GE(round, std::exchange(lastRound, round));
        for (int i = 0; i < counterCount; ++i)
            ASSERT_EQ(prefs::getInt(std::to_string(i)), round);
        if (round > 0)
            ASSERT_EQ(countOf(prefs::getString("ballast")), 20'000 + round);
    }
    // Without this the test would pass even if no child ever completed a save.
    EXPECT_GT(lastRound, 0);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Prefs, SavesInABatchReachTheDiskTogetherWhenTheLastBatchEnds)
{
    using Values = prefs::detail::Values;
    {
        const prefs::Batch purchase;
        prefs::setInt("gold", 50);
        EXPECT_TRUE(prefs::save());
        {
            const prefs::Batch nested;
            prefs::setInt("gun", 1);
            prefs::save();
        }
        // The inner batch has ended, but the outer one still holds both saves back.
        EXPECT_EQ(onDisk(), Values{});
    }
    EXPECT_EQ(onDisk(), (Values{{"gold", 50}, {"gun", 1}}));

    // A batch that nobody asked to save writes nothing of what changed meanwhile.
    {
        const prefs::Batch refused;
        // Unsaved but not undone: the 0 stays in memory and reaches the disk with the restart
        // below.
        prefs::setInt("gold", 0);
    }
    EXPECT_EQ(onDisk(), (Values{{"gold", 50}, {"gun", 1}}));
    // Going to another store, or closing the game, saves the old one at once, batch or not.
    {
        const prefs::Batch leaving;
        restart();
        EXPECT_EQ(onDisk(), (Values{{"gold", 0}, {"gun", 1}}));
        prefs::setInt("gun", 2);
        prefs::save();
        prefs::close();
        EXPECT_EQ(onDisk(), (Values{{"gold", 0}, {"gun", 2}}));
    }
    restart();
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Prefs, UnreadableFilesAreMovedAsideAndNeverOverwritten)
{
    // Makes the database longer than 9000 bytes, so the cut below leaves its beginning intact and
    // the rest missing.
    prefs::setString("ballast", std::string(50'000, 'x'));
    prefs::close();
    const std::string cutShort = contentsOf(file).substr(0, 9000);
    const std::string garbage(300, '?');

    for (const std::string& bad : {garbage, cutShort}) {
        prefs::close();
        std::ofstream(file, std::ios::binary) << bad;
        restart();
        prefs::setInt("gold", 3);
        restart();
        EXPECT_EQ(prefs::getInt("gold"), 3);
    }

    EXPECT_EQ(contentsOf(folder / "prefs.db.unreadable"), garbage);
    EXPECT_EQ(contentsOf(folder / "prefs.db.unreadable-2"), cutShort);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("moved to"), HasSubstr("unreadable-2")));
}

TEST_F(Prefs, AFullDiskStillLoadsWarnsOnceAndSavesLater)
{
    prefs::setInt("gold", 1);
    prefs::close();
    {
        const auto full = fillTheDisk();
        restart();
        EXPECT_EQ(prefs::getInt("gold"), 1);
        prefs::setInt("gold", 2);
        EXPECT_FALSE(prefs::save());
        // The second failure in a row adds no warning. The save that succeeds below ends the
        // spell, so the next full disk warns again, two in all.
        EXPECT_FALSE(prefs::save());
    }
    EXPECT_TRUE(prefs::save());
    {
        const auto full = fillTheDisk();
        prefs::setInt("level", 4);
        EXPECT_FALSE(prefs::save());
    }
    // The disk has room again, so the restart writes the level whose save failed.
    restart();

    EXPECT_EQ(prefs::getInt("gold"), 2);
    EXPECT_EQ(prefs::getInt("level"), 4);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save"), HasSubstr("Cannot save")));
}

TEST_F(Prefs, AFileThatAnotherProgramHoldsIsLeftAlone)
{
    prefs::setInt("gold", 100);
    prefs::close();

    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", {}, {}, {});
    restart();
    // The lock is gone before the save below, which must still fail: a store opened without
    // reading the file would otherwise replace the 100 in it.
    sqlite3_close(other);
    prefs::setInt("gold", 1);
    EXPECT_FALSE(prefs::save());

    restart();
    EXPECT_EQ(prefs::getInt("gold"), 100);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("left as it is")));
}
