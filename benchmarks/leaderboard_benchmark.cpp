/// A real server on loopback, with a million players stored.
#include "platform/services/detail/secrets.h"
#include "platform/services/leaderboard/score_store.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int playerCount = 1'000'000;
constexpr int writerCount = 32;

/// Player n has the token "n", and an id as scattered as a real one.
std::string userOf(int player)
{
    return services::sha256Hex(std::to_string(player)).substr(0, 24);
}

// Gives SQL the same digest that userOf cuts to 24 characters, so the stored ids match those the
// requests use. SQLITE_TRANSIENT makes SQLite copy the text, since the string dies on return.
void sqlHash(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const std::string hash = services::sha256Hex(std::to_string(sqlite3_value_int(arguments[0])));
    sqlite3_result_text(context, hash.c_str(), -1, SQLITE_TRANSIENT);
}

/// Goes round the store, whose one commit a write would take minutes.
std::filesystem::path populate(const std::filesystem::path& file)
{
    // Opening the store and closing it again comes first, because the script below fills hesaplar
    // and skorlar without creating them.
    services::ScoreStore{file};
    // Rows go in sorted by hash, thus in the order of their ids. Scores run from 1 to 20,000, each
    // shared by 50 players: n = 19,999 gets 20,000 and n = 20,000 gets 1.
    const std::string sql = fmt::format(R"(
        PRAGMA cache_size = -200000;
        CREATE TEMP TABLE players AS
            WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers LIMIT {})
            SELECT n, hash(n) AS h FROM numbers ORDER BY h;
        INSERT INTO hesaplar SELECT h, substr(h, 1, 24) FROM players;
        INSERT INTO skorlar
            SELECT substr(h, 1, 24), 'Oyuncu' || n, 1 + n % 20000, 1 + n % 3, 0 FROM players;)",
                                        playerCount);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The function belongs to this connection alone, so it must be registered before the script
    // runs on it.
    sqlite3_create_function(database, "hash", 1, SQLITE_UTF8, nullptr, sqlHash, nullptr, nullptr);
    const int status = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (status != SQLITE_OK)
        throw std::runtime_error("cannot fill the score file");
    return file;
}

// The first call fills the store and starts the process; later calls share it, and threads that
// arrive meanwhile wait. Statics die in reverse order, so the process goes before the folder that
// holds its file.
const ServerProcess& server()
{
    static const TemporaryFolder folder;
    static const ServerProcess process(populate(folder.path() / "scores.db"));
    return process;
}

int nextPlayer()
{
    // Turns 0 to 999,999 give players 1 to 1,000,000, then it starts again at 1.
    static std::atomic<int> turn = 0;
    return turn++ % playerCount + 1;
}

/// Each player calls from an address of their own, so the rate limiter carries its real load.
httplib::Client clientOf(int player)
{
    // The player's number is spread over the last three bytes of a loopback address: 70,000
    // becomes 127.2.17.112.
    httplib::Client client(server().url());
    client.set_interface(
        fmt::format("127.{}.{}.{}", 1 + (player >> 16), (player >> 8) & 255, player & 255));
    client.set_tcp_nodelay(true);
    client.set_bearer_token_auth(std::to_string(player));
    return client;
}

void requireSuccess(benchmark::State& state, const httplib::Result& result)
{
    if (!result || result->status != 200)
        state.SkipWithError("a request failed");
}

// VmHWM is the peak resident memory in kB, which Linux reports for the server's own process. The
// result is 0 if the line isn't found.
double serverPeakMb()
{
    std::ifstream status(fmt::format("/proc/{}/status", server().pid()));
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void measureQuery(benchmark::State& state, std::string (*pathFor)(int player))
{
    // Starts the server here, so that filling the store isn't timed as part of the first request.
    server();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const int player = nextPlayer();
        const auto start = Clock::now();
        // A new client for each request means that the time includes connecting.
        requireSuccess(state, clientOf(player).Get(pathFor(player)));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    // Of 2,000 sorted times this takes index 1,980, which leaves 19 after it.
    state.counters["p99Ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void LeaderboardTop50(benchmark::State& state)
{
    measureQuery(state, [](int) { return std::string("/skorlar?limit=50"); });
}

void LeaderboardRank(benchmark::State& state)
{
    measureQuery(state, [](int player) {
        // Stays within the stored scores, 1 to 20,000: player 3,000 asks from 1,001.
        return fmt::format("/count?from={}&limit=999", 1 + player * 7 % 20'000);
    });
}

void LeaderboardWrite(benchmark::State& state)
{
    server();
    for (auto _ : state) {
        const int player = nextPlayer();
        // Starts above the highest stored score, 20,000, so a player's first write beats what the
        // store holds: player 10,000 sends 20,001 + 27 * 17 = 20,460.
        const std::string body = fmt::format(R"({{"ad": "Oyuncu", "skor": {}, "kat": 1}})",
                                             20'001 + player % 9'973 * 17);
        requireSuccess(
            state, clientOf(player).Put("/skorlar/" + userOf(player), body, "application/json"));
    }
    state.SetItemsProcessed(state.iterations());
    // Counters of all threads are added up, so one thread alone reports the peak.
    if (state.thread_index() == 0)
        state.counters["serverPeakMb"] = serverPeakMb();
}

BENCHMARK(LeaderboardTop50)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LeaderboardRank)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
// Each thread makes 500 writes, 16,000 in all. Registered last, they run by default after the
// queries have measured the store as it was filled.
BENCHMARK(LeaderboardWrite)->Iterations(500)->Threads(writerCount)->UseRealTime();

}  // namespace
