/// Puts the leaderboard behind HTTP, and holds each client to a body size and a rate.
#pragma once

#include "platform/services/leaderboard/api.h"
#include "rate_limiter.h"

namespace httplib {
class Server;
class Stream;
struct Request;
struct Response;
}  // namespace httplib

class HttpServer {
public:
    /// PEM files. With neither, the server speaks plain HTTP.
    struct Tls {
        std::string certificate;
        std::string key;
    };

    /// Throws `std::runtime_error` when the certificate or the key cannot be used.
    HttpServer(services::LeaderboardApi& api, const Tls& tls);
    ~HttpServer();

    /// Returns the port, which the system picks when `port` is 0. Throws when it cannot be had.
    int bind(const std::string& host, int port);
    /// Serves until the process ends, or returns when the listening socket fails.
    void run();
    /// Serves the one request that `stream` carries, as `run` does on each connection. False
    /// when the request could not be read or the answer not written.
    bool serveOne(httplib::Stream& stream);

private:
    std::optional<services::Response> screen(const httplib::Request& request);
    services::Response serve(const httplib::Request& request);

    services::LeaderboardApi& api_;
    std::unique_ptr<httplib::Server> server_;
    int listeningSocket_ = -1;
    RateLimiter requests_;
    RateLimiter newAccounts_;
};
