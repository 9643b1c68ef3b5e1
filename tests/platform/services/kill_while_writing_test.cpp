// The files the services keep, killed while they are written over and over. Each is left as one
// whole write, never a part of one, and the next write succeeds.

#include "platform/services/detail/wire.h"
#include "platform/services/leaderboard/score_store.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int attempts = 20;
constexpr int ballastBytes = 300'000;  ///< Large enough that a kill often lands inside a write.

/// Forks a child that calls `writeOnce(round)` for rounds 1, 2, ... from `firstRound`, waits for
/// its first call to return, then `delay` longer, and kills it.
template <class WriteOnce>
void killWhileWriting(int firstRound, std::chrono::microseconds delay, WriteOnce writeOnce)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        for (int round = firstRound, ready = ends[1];; ++round, ready = -1) {
            writeOnce(round);
            if (ready >= 0)
                close(ready);
        }
    }

    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0) << "the writer died before its first write";
    close(ends[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

std::chrono::microseconds delayOf(int attempt)
{
    return std::chrono::microseconds(attempt * 230);
}

}  // namespace

TEST(KillWhileWriting, AStoredFileIsTheLastWholeWriteAndCanBeWrittenAgain)
{
    using services::wire::Value;
    const TemporaryFolder folder;
    const fs::path file = folder / "profile.json";
    const auto contentsOf = [](int round) {
        return Value{{"round", round},
                     {"ballast", std::string(static_cast<size_t>(ballastBytes + round), 'x')}};
    };

    int lastRound = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        killWhileWriting(lastRound + 1, delayOf(attempt), [&](int round) {
            if (!services::wire::save(file, contentsOf(round)))
                _exit(3);
        });
        const Value stored = services::wire::load(file);
        const int round = services::wire::integer(stored, "round");
        SCOPED_TRACE(fmt::format("attempt {}", attempt));
        ASSERT_GT(round, lastRound) << "the file is gone or broken";
        ASSERT_EQ(stored, contentsOf(round));
        lastRound = round;
    }

    // Whatever a kill left beside the file does not stand in the way of the next save.
    ASSERT_TRUE(services::wire::save(file, contentsOf(lastRound + 1)));
    EXPECT_EQ(services::wire::load(file), contentsOf(lastRound + 1));
}

TEST(KillWhileWriting, TheScoreTableKeepsEveryBestThatWasWritten)
{
    const TemporaryFolder folder;
    const fs::path file = folder / "scores.db";

    int lastBest = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        killWhileWriting(lastBest + 1, delayOf(attempt),
                         [&, store = std::optional<services::ScoreStore>()](int round) mutable {
                             if (!store)
                                 store.emplace(file);
                             store->write(
                                 {.user = "ada", .name = "Ada", .score = round, .tier = round % 7});
                             store->write({.user = "bo", .name = "Bo", .score = round, .tier = 1});
                         });
        services::ScoreStore store(file);
        SCOPED_TRACE(fmt::format("attempt {}", attempt));
        const std::optional<services::ScoreEntry> ada = store.read("ada");
        const std::optional<services::ScoreEntry> bo = store.read("bo");
        ASSERT_TRUE(ada && bo) << "a score is gone";
        ASSERT_GT(ada->score, lastBest);
        ASSERT_EQ(ada->tier, ada->score % 7) << "a score and its tier come from different writes";
        ASSERT_GE(bo->score, ada->score - 1);
        lastBest = ada->score;
    }
    EXPECT_GT(lastBest, attempts);
}
