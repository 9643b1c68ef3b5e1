/// The leaderboard's routes and rules, apart from any network. The server puts it behind HTTP; a
/// game without a server calls it directly. docs/server.md lists the routes.
#pragma once

#include "platform/services/leaderboard/score_store.h"

#include <map>

namespace services {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query = {};
    std::string token = {};
    std::string body = {};
};

struct Response {
    static constexpr int noAnswer = 0;  ///< The status when no server answered.
    static constexpr int ok = 200;
    static constexpr int badRequest = 400;
    static constexpr int unauthorised = 401;
    static constexpr int forbidden = 403;
    static constexpr int notFound = 404;
    static constexpr int conflict = 409;

    int status = ok;
    std::string body;  ///< JSON.

    static Response refusal(int status, const std::string& reason);
};

/// Trusts nothing in a request. Safe to share between threads.
class LeaderboardApi {
public:
    using Config = std::map<std::string, std::string>;

    static constexpr int maxListed = 50;
    static constexpr int maxCounted = 999;
    /// The reason by which a client knows that its account is gone.
    static constexpr const char* unknownToken = "the token is missing or unknown";

    /// `config` is the remote configuration to hand out.
    explicit LeaderboardApi(const std::filesystem::path& file, Config config = {});

    /// Bad input gets a 4xx with a reason and changes nothing. Throws only when the store does.
    Response handle(const Request& request);

private:
    Response route(const Request& request);
    Response createAccount();
    Response listTop(const Request& request);
    Response countScores(const Request& request);
    Response readScore(const std::string& user);
    Response writeScore(const std::string& user, const Request& request);
    Response rename(const std::string& user, const Request& request);
    void requireOwner(const std::string& user, const Request& request);

    ScoreStore store_;
    Config config_;
};

}  // namespace services
