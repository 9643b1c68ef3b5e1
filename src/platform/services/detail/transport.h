/// How a request reaches the leaderboard: over HTTP, or by a call within the process.
#pragma once

#include "platform/services/leaderboard/api.h"
#include "platform/services/reply.h"

#include <future>

namespace services {

class Transport {
public:
    virtual ~Transport() = default;

    /// Why no request can ever succeed, if so.
    virtual std::optional<Failure> defect() = 0;
    /// Returns at once. Requests are served in order, and each gets a response in bounded time.
    virtual std::future<Response> send(Request request) = 0;
};

/// Talks to the server on a thread of its own, checking its certificate on https.
std::unique_ptr<Transport> makeHttpTransport(const std::string& url);

/// Serves each request when its response is collected, so always in the next frame: a game
/// without a server stays repeatable.
std::unique_ptr<Transport> makeLocalTransport(const std::filesystem::path& file);

}  // namespace services
