/*
 * Drives the leaderboard client from outside, against a real server process, against an in-process
 * server that gives whatever answer a test wants, and with no server at all. Calls go through the
 * ask helper, which hands back a result that is either a value or a failure. Building a second
 * client on the same folder stands for a new launch, and shows what was kept on disk. Several
 * tests restart a server on the port of the one they killed, so that the client meets a changed
 * server at an unchanged address.
 */
#include "platform/services/detail/leaderboard_client.h"

#include "platform/host/device.h"
#include "platform/services/leaderboard/score_store.h"
#include "platform/storage/set_aside.h"
#include "support/fresh_process.h"
#include "support/server_process.h"
#include "support/services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Entries = std::vector<ScoreEntry>;

Result<std::string> signIn(Backend& client)
{
    return ask<std::string>(client.accounts(), &Accounts::signInAnonymously);
}

Result<Entries> top(Backend& client)
{
    return ask<Entries>(client.scores(), &Scores::top, 50);
}

/// A server that answers every request as the test says.
class Impostor {
public:
    // The order matters: binding fixes the port for the url, the thread then listens on it, and
    // the constructor returns only once the server runs, so that a first request cannot come too
    // early.
    explicit Impostor(const httplib::Server::Handler& answer)
    {
        server_.Get(".*", answer).Post(".*", answer).Put(".*", answer);
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        runUntilReally([this] { return server_.is_running(); });
    }

    // Stopping makes the listening call return, without which the join would wait for ever; a
    // thread still joinable when destroyed would end the program.
    ~Impostor()
    {
        server_.stop();
        thread_.join();
    }

    std::string url;

private:
    httplib::Server server_;
    std::thread thread_;
};

/// Returns the server options for a new self-signed certificate, which is also its own authority.
std::vector<std::string> certify(const std::string& stem, const std::string& subject)
{
    // The common name says nothing of the host, so a match rests on the alternative name alone.
    // The key is left without a passphrase, so the server can load it unattended.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName={1} -keyout '{0}.key' -out '{0}.pem' 2>/dev/null",
        stem, subject);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {"--cert", stem + ".pem", "--key", stem + ".key"};
}

}  // namespace

TEST(LeaderboardClient, TwoDevicesSeeEachOtherThroughOneServer)
{
    const TemporaryFolder folder;
    // The clients have separate folders and so separate accounts; only the server is shared.
    const ServerProcess server(folder / "scores.db");
    const auto first = makeLeaderboardClient(folder / "first", server.url());
    const auto second = makeLeaderboardClient(folder / "second", server.url());
    ScoreEntry ada{*signIn(*first), "Ada", 120, 2};
    const ScoreEntry cagri{*signIn(*second), "Çağrı", 300, 3};

    EXPECT_TRUE(ask(first->scores(), &Scores::write, ada));
    EXPECT_TRUE(ask(second->scores(), &Scores::write, cagri));
    ada.name = "Ada L.";
    EXPECT_TRUE(ask(first->scores(), &Scores::rename, ada.user, ada.name));
    // The second client is signed in as another user, so it may not rename the first one's entry,
    // and the boards below still show "Ada L.".
    EXPECT_FALSE(ask(second->scores(), &Scores::rename, ada.user, "Mallory"));

    EXPECT_THAT(*top(*first), ElementsAre(cagri, ada));
    EXPECT_THAT(*top(*second), ElementsAre(cagri, ada));
    // The first number is the lowest score counted and the second a cap on the count. With scores
    // 120 and 300, counting from 120 gives 2, from 121 gives 1, and from 1 with a cap of 1 gives
    // 1.
    EXPECT_EQ(*ask<int>(first->scores(), &Scores::countFrom, 120, 999), 2);
    EXPECT_EQ(*ask<int>(first->scores(), &Scores::countFrom, 121, 999), 1);
    EXPECT_EQ(*ask<int>(first->scores(), &Scores::countFrom, 1, 1), 1);
}

TEST(LeaderboardClient, WithoutAServerTheAccountAndScoresLastOnTheDevice)
{
    const TemporaryFolder folder;
    auto client = makeLeaderboardClient(folder.path(), "");
    const ScoreEntry ada{*signIn(*client), "Ada", 120, 2};
    ASSERT_TRUE(ask(client->scores(), &Scores::write, ada));

    client = makeLeaderboardClient(folder.path(), "");
    EXPECT_EQ(client->accounts().currentUser(), ada.user);
    EXPECT_THAT(*top(*client), ElementsAre(ada));
    using enum std::filesystem::perms;
    // The file holds the account's token, so nobody but its owner may read it.
    EXPECT_EQ(status(folder / "account-local.json").permissions(), owner_read | owner_write);
    // An account belongs to the server it was made with: the one kept for playing without a server
    // is not offered to another address.
    EXPECT_FALSE(
        makeLeaderboardClient(folder.path(), "http://elsewhere")->accounts().currentUser());
}

TEST(LeaderboardClient, WithoutAServerADamagedBoardIsSetAsideAndANewOneBegun)
{
    const TemporaryFolder folder;
    const auto board = folder / "scores.db";
    {
        // The scope closes the client before the board's bytes are read from disk.
        const auto client = makeLeaderboardClient(folder.path(), "");
        ASSERT_TRUE(ask(client->scores(), &Scores::write, ScoreEntry{*signIn(*client), "Ada", 9}));
    }
    const std::string whole = contentsOf(board);
    ASSERT_GT(whole.size(), 4096u);
    // A board cut short, and a file that was never one.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(5000, 'x')}) {
        // The account goes with the folder, so each round signs in afresh and finds nothing but
        // the damaged board.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the client opens it.
        std::ofstream(board, std::ios::binary) << damaged;

        const auto client = makeLeaderboardClient(folder.path(), "");
        const Result<std::string> user = signIn(*client);
        ASSERT_TRUE(user) << damaged.size();
        const ScoreEntry bo{*user, "Bo", 120, 2};
        ASSERT_TRUE(ask(client->scores(), &Scores::write, bo));
        EXPECT_THAT(*top(*client), ElementsAre(bo));
        EXPECT_EQ(contentsOf(folder / "scores.db.unreadable"), damaged);
    }
}

/// An account file that cannot be read is set aside with what it held, never overwritten by a new
/// account; an id and token that can still be read from it keep the account, and one of a form
/// that the server never gives is no account at all.
TEST(LeaderboardClient, AnUnreadableAccountFileIsSetAsideAndItsIdKeptWhereItCanBeRead)
{
    using Damage = std::function<std::string(const std::string& whole)>;
    // Of the right length, so that in the cases built with it only the id can be at fault.
    const std::string token(Credentials::tokenLength, 'b');
    const struct {
        Damage damage;
        // Whether the earlier user is still signed in afterwards. Losing just the last character,
        // or gaining text after the end, leaves the id and token readable; losing half the file
        // does not.
        bool kept;
    } cases[] = {
        {[](const std::string& whole) { return whole.substr(0, whole.size() - 1); }, true},
        {[](const std::string& whole) { return whole + "\ngarbage"; }, true},
        {[](const std::string& whole) { return whole.substr(0, whole.size() / 2); }, false},
        {[&](auto&) {
             return fmt::format(R"({{"uid":"{}","token":"{}"}})", std::string(100'000, 'a'), token);
         },
         false},
        {[&](auto&) {
             // One character over the allowed length, the closest miss; the case before it is far
             // beyond.
             return fmt::format(R"({{"uid":"{}","token":"{}"}})",
                                std::string(Credentials::userLength + 1, 'a'), token);
         },
         false},
        {[](auto&) { return "[1, 2]"; }, false},
        {[](auto&) { return std::string(5000, 'x'); }, false},
    };
    for (const auto& [damage, kept] : cases) {
        const TemporaryFolder folder;
        const auto file = folder / "account-local.json";
        // The client is a temporary and is gone by the end of this statement, so it cannot write
        // the file again after the damage is done.
        const std::string user = *signIn(*makeLeaderboardClient(folder.path(), ""));
        const std::string contents = damage(contentsOf(file));
        SCOPED_TRACE(contents.substr(0, 60));
        std::ofstream(file, std::ios::binary) << contents;
        // Empties the list of files set aside so far, so that the count of 1 below is this round's
        // alone.
        storage::takeSetAsideFiles();

        const auto client = makeLeaderboardClient(folder.path(), "");
        EXPECT_EQ(contentsOf(folder / "account-local.json.unreadable"), contents);
        EXPECT_EQ(storage::takeSetAsideFiles().size(), 1u);
        EXPECT_EQ(client->accounts().currentUser(), kept ? std::optional(user) : std::nullopt);

        // Either way the player is signed in and can send a score, from this launch on.
        const Result<std::string> signedIn = kept ? Result<std::string>(user) : signIn(*client);
        ASSERT_TRUE(signedIn);
        EXPECT_TRUE(ask(client->scores(), &Scores::write, ScoreEntry{*signedIn, "Ada", 9, 1}));
        // A further launch must find the same user, which shows that the account, old or new, is
        // on disk in readable form again.
        EXPECT_EQ(makeLeaderboardClient(folder.path(), "")->accounts().currentUser(), *signedIn);
    }
}

/// A data folder that cannot be written, with an intact board in it: the board is read, and what
/// would be written fails.
TEST(LeaderboardClient, WithoutAServerABoardInAReadOnlyFolderIsStillShown)
{
    const TemporaryFolder folder;
    ScoreEntry ada;
    {
        const auto client = makeLeaderboardClient(folder.path(), "");
        ada = {*signIn(*client), "Ada", 120, 2};
        ASSERT_TRUE(ask(client->scores(), &Scores::write, ada));
    }
    using enum std::filesystem::perms;
    const auto readable = owner_read | owner_write | group_read | others_read;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        permissions(file.path(), readable);
    // The folder ends up writable by its owner only, while others can still enter it and read the
    // files.
    permissions(folder.path(), readable | owner_exec | group_exec | others_exec);

    // Giving up the superuser's rights cannot be undone, so it is done in a process of its own and
    // the later tests keep theirs.
    inAFreshProcess([&] {
        // As a player whom the folder does not let write, for the superuser writes everywhere.
        constexpr uid_t nobody = 65534;
        // The group has to change first: once the user is no longer the superuser, the process may
        // not change its group.
        ASSERT_EQ(setgid(nobody), 0);
        ASSERT_EQ(setuid(nobody), 0);
        // Checks the premise of the test: if the folder could still be written, a failed write
        // below would prove nothing.
        ASSERT_NE(access(folder.path().c_str(), W_OK), 0);
        const auto client = makeLeaderboardClient(folder.path(), "");
        const Result<Entries> board = top(*client);
        ASSERT_TRUE(board) << board.failure().message;
        EXPECT_THAT(*board, ElementsAre(ada));
        EXPECT_FALSE(ask(client->scores(), &Scores::write, ScoreEntry{ada.user, "Ada", 130, 2}));
    });
}

TEST(LeaderboardClient, ForgetsAnAccountThatTheServerHasLost)
{
    const TemporaryFolder folder;
    ServerProcess server(folder / "scores.db");
    const auto client = makeLeaderboardClient(folder.path(), server.url());
    const ScoreEntry ada{*signIn(*client), "Ada", 120, 2};
    server.kill();

    // Same port, empty database: the address the client knows now leads to a server that has never
    // heard of its account.
    const ServerProcess blank(folder / "blank.db", {}, server.port());
    EXPECT_FALSE(ask(client->scores(), &Scores::write, ada));
    // The refused write must also have removed the account from disk, for a new launch finds no
    // user.
    EXPECT_FALSE(makeLeaderboardClient(folder.path(), server.url())->accounts().currentUser());
}

TEST(LeaderboardClient, ABadAddressFailsTheCheckAndEveryCall)
{
    // In turn: a scheme other than HTTP, no scheme at all, a space in the host, and a port far
    // above 65535 that does not even fit in 32 bits.
    for (const char* url : {"ftp://host", "localhost:80", "http://a b", "http://h:99999999999"}) {
        const auto client = makeLeaderboardClient({}, url);
        EXPECT_FALSE(ask(*client, &Backend::check)) << url;
        EXPECT_FALSE(top(*client)) << url;
    }
}

TEST(LeaderboardClient, NonsenseIsAFailureNeverAnAcknowledgement)
{
    // The answers come with a success status, so the body alone must give them away. The fourth is
    // valid JSON with wrong values, the fifth nests 30,000 deep, which could exhaust the stack of
    // a recursive parser, and the last would be a valid empty board but for its million spaces.
    const std::string bodies[] = {
        "",
        "<html>Welcome</html>",
        "[1, 2]",
        R"({"uid": "../x", "token": "a\r\nb", "skorlar": 7, "count": -1})",
        std::string(30'000, '[') + std::string(30'000, ']'),
        R"({"skorlar": []})" + std::string(1'000'000, ' ')};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 40));
        const Impostor server([&](auto&, httplib::Response& response) { response.body = body; });
        const auto client = makeLeaderboardClient({}, server.url);
        EXPECT_FALSE(signIn(*client));
        EXPECT_FALSE(top(*client));
        EXPECT_FALSE(ask(client->scores(), &Scores::write, ScoreEntry{"ab", "Ada", 1, 1}));
        EXPECT_FALSE(ask<ScoreEntry>(client->scores(), &Scores::read, "ab"));
        EXPECT_FALSE(ask<int>(client->scores(), &Scores::countFrom, 1, 999));
        EXPECT_FALSE(ask(client->remoteConfig(), &RemoteConfig::fetch, 0));
    }
}

TEST(LeaderboardClient, ReadsOddFieldsLeniently)
{
    // Here the list itself is sound and only its fields are odd, so the answer is accepted. A name
    // that is a number becomes "?", the text "12" becomes 12, a tier of 1e99 becomes 0, and a null
    // entry gets a default in every field.
    const Impostor server([](auto&, httplib::Response& response) {
        response.body = R"({"skorlar": [{"uid": "a", "ad": 5, "skor": "12", "kat": 1e99}, null]})";
    });
    EXPECT_THAT(*top(*makeLeaderboardClient({}, server.url)),
                ElementsAre(ScoreEntry{"a", "?", 12, 0}, ScoreEntry{"", "?", 0, 0}));
}

TEST(LeaderboardClient, FramesGoOnWhileAServerDripsItsAnswerForEver)
{
    const Impostor server([](auto&, httplib::Response& response) {
        // One space every 100 ms keeps the connection busy, so a limit on the silence between
        // reads would never run out; only a limit on the whole answer ends the call.
        response.set_chunked_content_provider("text/plain", [](auto, httplib::DataSink& sink) {
            std::this_thread::sleep_for(100ms);
            return sink.write(" ", 1);
        });
    });
    const auto client = makeLeaderboardClient({}, server.url);
    EXPECT_THAT(top(*client).failure().message, HasSubstr("no answer in time"));
    // A client that held up the frame loop while it waited would leave this counter low.
    EXPECT_GT(clocks::frame(), 100);
}

TEST(LeaderboardClient, AcceptsOnlyATrustedCertificateForTheRightHost)
{
    const TemporaryFolder folder;
    const ServerProcess right(folder / "a.db", certify(folder / "right", "IP:127.0.0.1"));
    const ServerProcess wrong(folder / "b.db", certify(folder / "wrong", "DNS:elsewhere.test"));
    // OpenSSL takes its trusted certificates from this variable, so it is set before the client is
    // made. Each call makes a new client, so no earlier connection or trust is carried over.
    const auto connects = [&](const ServerProcess& server, const std::string& trusted) {
        setenv("SSL_CERT_FILE", (folder / trusted).c_str(), true);
        return static_cast<bool>(signIn(*makeLeaderboardClient({}, server.url())));
    };
    EXPECT_TRUE(connects(right, "right.pem"));
    // The first refusal is for a certificate that is not trusted, the second for one that is
    // trusted but names another host.
    EXPECT_FALSE(connects(right, "wrong.pem"));
    EXPECT_FALSE(connects(wrong, "wrong.pem"));
}

TEST(LeaderboardClient, RemoteConfigurationIsCachedAndSurvivesAnOfflineLaunch)
{
    const TemporaryFolder folder;
    ServerProcess server(folder / "scores.db", {"--min-version", "1.5"});
    // One launch at a given wall-clock time: a new client on the same folder fetches with a cache
    // life of 3600 seconds, activates, and reads the value. "default" would show through if
    // neither the server nor the cache had supplied one.
    const auto launchAt = [&](double time) {
        device::setWallClock([time] { return time; });
        const auto client = makeLeaderboardClient(folder.path(), server.url());
        RemoteConfig& config = client->remoteConfig();
        ask(config, &RemoteConfig::setDefaults, RemoteConfig::Values{{"min_surum", "default"}});
        ask(config, &RemoteConfig::fetch, 3600);
        ask(config, &RemoteConfig::activate);
        return config.getText("min_surum");
    };
    EXPECT_EQ(launchAt(0), "1.5");
    server.kill();
    // The cache is 5000 seconds old and due for renewal, but the server is gone, so the old value
    // stays.
    EXPECT_EQ(launchAt(5000), "1.5");
    const ServerProcess raised(folder / "scores.db", {"--min-version", "2.0"}, server.port());
    // Counted from the fetch at 0, the cache is 3000 seconds old, under 3600, so the new server is
    // not asked yet. At 5000 it is, which also shows that the failed fetch did not count as a
    // renewal.
    EXPECT_EQ(launchAt(3000), "1.5");
    EXPECT_EQ(launchAt(5000), "2.0");
}
