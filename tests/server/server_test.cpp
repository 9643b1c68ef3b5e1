/*
 * Runs the score server as a process of its own, with its database in a temporary folder, and
 * talks to it over HTTP and raw sockets. A test signs up to get a path and a token, writes scores
 * with them and reads the board back, also after the process has been killed and started again on
 * the same database. Other tests put pressure on its limits for requests, headers and idle
 * connections, or start it with options it must refuse. The rate limiter is checked in-process,
 * with the time passed in.
 */
#include "server/rate_limiter.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

struct Player {
    std::string path;
    std::string token;
};

std::string entry(std::string_view name, std::string_view score, std::string_view tier = "1")
{
    return fmt::format(R"({{"ad":"{}","skor":{},"kat":{}}})", name, score, tier);
}

class Server : public testing::Test {
protected:
    httplib::Response send(const std::string& method, const std::string& path,
                           const std::string& token = "", const std::string& body = "",
                           httplib::Headers headers = {})
    {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = std::move(headers);
        request.set_header("Authorization", "Bearer " + token);
        request.body = body;
        // Each call makes a new client and asks for the server's current address, so it keeps
        // working after a restart. With no answer the result is a default response with status -1
        // and an empty body, which fails a check for any HTTP status.
        const httplib::Result result = httplib::Client(server->url()).send(request);
        return result ? *result : httplib::Response();
    }

    Player signUp()
    {
        const std::string body = send("POST", "/accounts").body;
        // The matches point into `body`, which is why the reply is kept in a named string until
        // both parts are copied out.
        std::smatch match;
        EXPECT_TRUE(
            std::regex_search(body, match, std::regex(R"-("uid":"(\w+)","token":"(\w+)")-")));
        return {"/skorlar/" + match.str(1), match.str(2)};
    }

    int put(const Player& player, const std::string& body)
    {
        return send("PUT", player.path, player.token, body).status;
    }

    // Without this, writing to a connection or pipe that the other end has closed could end the
    // whole test process by signal.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }

    // Declared before the server so that it is destroyed after it: the process is gone before its
    // folder is removed.
    TemporaryFolder folder;
    std::optional<ServerProcess> server{std::in_place, folder / "scores.db"};
};

}  // namespace

TEST_F(Server, RefusesBadInputWithAReasonAndChangesNothing)
{
    const Player me = signUp();
    const Player other = signUp();
    // The score of 100 is the mark for the table: 99 is refused as lower, while many rows send
    // 200, so that one accepted by mistake would change the board.
    ASSERT_EQ(put(me, entry("Şule 1_.-", "100")), 200);
    const std::string before = send("GET", "/skorlar?limit=50").body;

    // Rows may leave out their last fields, which are then empty. The score 4294967496 is 2^32 +
    // 200 and would turn into an acceptable 200 if it were cut to 32 bits.
    const struct {
        int status;
        std::string method, path, token, body;
        httplib::Headers headers;
    } cases[] = {
        {401, "PUT", me.path, "", entry("Ada", "200")},
        {401, "PUT", me.path, "' OR 1=1 --", entry("Ada", "200")},
        {403, "PUT", me.path, other.token, entry("Ada", "200")},
        {403, "PATCH", me.path, other.token, entry("Ada", "200")},
        {409, "PUT", me.path, me.token, entry("Ada", "99")},
        {400, "PUT", me.path, me.token, entry("A", "200")},
        {400, "PUT", me.path, me.token, entry("ABCDEFGHIJKLMNOPQ", "200")},
        {400, "PUT", me.path, me.token, entry("<b>Ada</b>", "200")},
        {400, "PUT", me.path, me.token, entry("   ", "200")},
        {400, "PUT", me.path, me.token, entry(" Ada", "200")},
        {400, "PATCH", me.path, me.token, entry("Ada  Su", "200")},
        {400, "PUT", me.path, me.token, entry("Ada\\u0000", "200")},
        {400, "PUT", me.path, me.token, entry("\u3164\u3164", "200")},
        {400, "PATCH", me.path, me.token, entry("Ada\u3164\u3164", "200")},
        {400, "PUT", me.path, me.token, entry("Ada\xff", "200")},
        {400, "PUT", me.path, me.token, entry("Ada", "200001")},
        {400, "PUT", me.path, me.token, entry("Ada", "4294967496")},
        {400, "PUT", me.path, me.token, entry("Ada", "200.5")},
        {400, "PUT", me.path, me.token, entry("Ada", "\"200\"")},
        {400, "PUT", me.path, me.token, entry("Ada", "200", "0")},
        {400, "PUT", me.path, me.token, entry("Ada", "200", "4")},
        {400, "PUT", me.path, me.token, std::string(500, '[') + std::string(500, ']')},
        {400, "PATCH", me.path, me.token, entry("x'; DROP TABLE", "200")},
        {400, "PUT", me.path, me.token, entry("x N.4-Z_İ", "200")},
        {400, "PATCH", me.path, me.token, entry("Şeref5ız", "200")},
        {404, "PATCH", other.path, other.token, entry("Ada", "200")},
        {413, "PUT", me.path, me.token, entry("Ada", "200") + std::string(5000, ' ')},
        {415, "POST", "/accounts", "", "", {{"Content-Encoding", "gzip"}}},
        {411, "POST", "/accounts", "", "", {{"Transfer-Encoding", "chunked"}}},
        {400, "GET", "/skorlar?limit=51"},
        {400, "GET", "/skorlar?limit=-1"},
        {400, "GET", "/count?from=1x&limit=5"},
        {404, "GET", "/nowhere", "", "", {{"Range", "bytes=0-1,900-,-900"}}},
        {404, "GET", "/skorlar/'%20OR%20'1'='1"},
        {404, "GET", "/" + std::string(7000, 'a')},
    };
    for (const auto& [status, method, path, token, body, headers] : cases) {
        // Names the failing row in the output; path and body are cut to 60 bytes because some run
        // to thousands.
        SCOPED_TRACE(method + " " + path.substr(0, 60) + " " + body.substr(0, 60));
        const httplib::Response response = send(method, path, token, body, headers);
        EXPECT_EQ(response.status, status);
        EXPECT_THAT(response.body, HasSubstr("\"error\""));
    }
    EXPECT_EQ(send("GET", "/skorlar?limit=50").body, before);
}

TEST_F(Server, KeepsAcknowledgedWritesThroughAKillAndNeverStoresAToken)
{
    const Player me = signUp();
    for (int score = 1; score <= 40; ++score)
        ASSERT_EQ(put(me, entry("Ada", std::to_string(score))), 200);
    server->kill();
    // Searches every file in the folder, including any the database keeps beside its main one, and
    // does so while no server is running to change them.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(contentsOf(file).find(me.token), std::string::npos);

    // Replaces the killed process with a new one on the same database; `send` then follows its
    // address.
    server.emplace(folder / "scores.db");
    EXPECT_THAT(send("GET", me.path).body, HasSubstr("\"skor\":40"));
    // The old token is still accepted after the restart, and 41 beats the stored 40.
    EXPECT_EQ(put(me, entry("Ada", "41")), 200);
}

TEST_F(Server, TurnsAFloodAway)
{
    const auto floodEndsIn429 = [&](const char* method, const char* path) {
        int status = 200;
        // Stops at the first status other than 200. A failed connection or another error therefore
        // ends the loop too, but counts as a failure.
        for (int sent = 0; sent < 2000 && status == 200; ++sent)
            status = send(method, path).status;
        return status == 429;
    };
    EXPECT_TRUE(floodEndsIn429("POST", "/accounts"));
    // Using up the allowance for new accounts must not block this client from other paths.
    EXPECT_EQ(send("GET", "/config").status, 200);
    EXPECT_TRUE(floodEndsIn429("GET", "/config"));
}

TEST_F(Server, CutsOffARequestWhoseHeadersNeverEnd)
{
    // Headers may repeat a name, so all twenty are kept and add up to more than 80,000 bytes.
    httplib::Headers padding;
    for (int i = 0; i < 20; ++i)
        padding.emplace("X-Padding", std::string(4000, 'x'));
    // Either an error status or a dropped connection will do; the next request shows that the
    // server still answers.
    EXPECT_NE(send("GET", "/config", "", "", padding).status, 200);
    EXPECT_EQ(send("GET", "/config").status, 200);
}

/// Connections that never send a byte hold none of the server's threads and are closed within a
/// few seconds, and one address holds only a few at once. On loopback, each group of them from an
/// address of its own.
TEST_F(Server, IdleConnectionsNeitherStarveOthersNorStayLong)
{
    // Binding the client's end first picks the source address the server sees; port 0 lets the
    // system choose the port. The caller owns the returned descriptor.
    const auto connectFrom = [&](const std::string& from) {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(server->port())};
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        EXPECT_EQ(bind(client, reinterpret_cast<sockaddr*>(&local), sizeof local), 0) << from;
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&remote), sizeof remote), 0) << from;
        return client;
    };
    // Whether the server has closed the connection within `wait`.
    const auto closedWithin = [](int client, std::chrono::milliseconds wait) {
        // Splits milliseconds into whole seconds and microseconds: 1500 ms becomes 1 s and 500,000
        // us.
        const timeval limit{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char byte = 0;
        // A close may come as an end of stream or, when the server shuts a connection it has just
        // taken, as a reset; only the timeout says that it is still open.
        const ssize_t got = recv(client, &byte, 1, 0);
        const bool closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        // The descriptor is closed here, so a connection can be asked about only once.
        close(client);
        return closed;
    };

    // One address first, while the server's queue of new connections is short: behind the crowd
    // below, a busy machine may take the ninth in later than the check waits. The server hands new
    // connections over on more than one thread, so any one of the nine may be the one turned away.
    std::vector<int> crowd;
    for (int i = 0; i < 9; ++i)
        crowd.push_back(connectFrom("127.0.2.1"));
    const auto closedOfCrowd = [&](std::chrono::milliseconds wait) {
        std::vector<pollfd> watched;
        for (const int client : crowd)
            watched.push_back({.fd = client, .events = POLLIN});
        std::vector<int> closed;
        // Returns as soon as any connection has news, without waiting out the time. Hang-ups and
        // errors are reported even though only POLLIN was asked for, hence the test for any event.
        if (poll(watched.data(), watched.size(), static_cast<int>(wait.count())) > 0) {
            for (const pollfd& each : watched) {
                if (each.revents != 0)
                    closed.push_back(each.fd);
            }
        }
        return closed;
    };
    const std::vector<int> turnedAway = closedOfCrowd(2s);
    EXPECT_EQ(turnedAway.size(), 1U) << "one more than an address may hold";
    for (const int client : turnedAway) {
        close(client);
        // Taken out of the crowd so that the loop at the end does not close the same descriptor
        // twice.
        std::erase(crowd, client);
    }

    std::vector<int> idle;
    // Seven from each of 40 addresses make 280 idle connections, with each address below the
    // number at which one was turned away above.
    for (int address = 1; address <= 40; ++address) {
        for (int i = 0; i < 7; ++i)
            idle.push_back(connectFrom(fmt::format("127.0.1.{}", address)));
    }
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(send("GET", "/config").status, 200);
    // The old server kept a request behind this crowd for many seconds; a busy machine may take
    // some of a second.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);

    const auto quietSince = std::chrono::steady_clock::now();
    int closed = 0;
    // Waits for them one after another, yet the whole loop must end within 7 s: they all idle at
    // the same time, so the later ones are closed while the first are being waited for.
    for (const int client : idle)
        closed += closedWithin(client, 8s) ? 1 : 0;
    EXPECT_EQ(closed, std::ssize(idle));
    EXPECT_LT(std::chrono::steady_clock::now() - quietSince, 7s);
    for (const int client : crowd)
        close(client);
}

TEST_F(Server, WillNotStartWithBadOptionsOrOnABusyPort)
{
    std::ofstream(folder / "junk") << std::string(2000, 'x');
    const auto database = folder / "other.db";
    // The fixture's own server already holds this port.
    EXPECT_ANY_THROW(ServerProcess(database, {}, server->port()));
    EXPECT_ANY_THROW(ServerProcess(database, {"--min-version", "2"}));
    EXPECT_ANY_THROW(ServerProcess(database, {"--store-url", "file:///etc/passwd"}));
    EXPECT_ANY_THROW(
        ServerProcess(database, {"--cert", folder / "junk", "--key", folder / "junk"}));
    // Here the junk file is the database itself, not a certificate or key.
    EXPECT_ANY_THROW(ServerProcess(folder / "junk"));
}

TEST(RateLimiter, GivesEachClientABurstAndThenASteadyRate)
{
    RateLimiter limiter(2, 1s);
    const auto start = RateLimiter::Clock::now();
    EXPECT_TRUE(limiter.allow("a", start));
    EXPECT_TRUE(limiter.allow("a", start));
    // At 0.9 s the next request is not yet due, and being refused costs nothing: "a" is let in at
    // exactly 1 s.
    EXPECT_FALSE(limiter.allow("a", start + 900ms));
    EXPECT_TRUE(limiter.allow("b", start + 900ms));
    EXPECT_TRUE(limiter.allow("a", start + 1s));
    // One second has earned one request, not a new burst of two.
    EXPECT_FALSE(limiter.allow("a", start + 1s));
}
