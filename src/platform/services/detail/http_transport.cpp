/*
 * Sends requests over HTTP one at a time, on a single worker thread, and hands the caller a future
 * at once. For each request the worker starts a second thread that does the blocking exchange, and
 * itself watches the clock and the closing flag; when either says stop, it cuts the shared
 * client's connection. A malformed address, a time-out or a failed exchange becomes a response
 * with the status `noAnswer` rather than an exception.
 */
#include "platform/services/detail/transport.h"

#include <httplib.h>

#include <csignal>

namespace services {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto connectTimeout = 3s;
/// Counted from the call, so that requests queued behind a hanging one fail with it.
constexpr auto requestTimeout = 5s;
constexpr auto watchInterval = 20ms;
constexpr std::size_t maxResponseBytes = 64 * 1024;

std::unique_ptr<httplib::Client> makeClient(const std::string& url)
{
    // Group 1 is the scheme, the host or bracketed IPv6 address, and the port if there is one; a
    // closing slash is matched but left out of it. An address with a path after the host does not
    // match, and the null client that results is what `defect` reports.
    static const std::regex origin(R"((https?://([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?)/?)");
    std::smatch match;
    if (!std::regex_match(url, match, origin))
        return nullptr;

    auto client = std::make_unique<httplib::Client>(match.str(1));
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(connectTimeout);
    client->set_tcp_nodelay(true);
    return client;
}

/// Writing to a connection that the peer has closed must fail the call, not end the process.
void ignoreBrokenPipesOnThisThread()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

httplib::Request toHttp(const Request& request)
{
    httplib::Request http;
    http.method = request.method;
    http.path = request.path;
    if (!request.query.empty())
        http.path =
            httplib::append_query_params(http.path, {request.query.begin(), request.query.end()});
    if (!request.token.empty())
        http.set_header("Authorization", "Bearer " + request.token);
    if (!request.body.empty())
        http.set_header("Content-Type", "application/json");
    http.body = request.body;
    return http;
}

class HttpTransport : public Transport {
public:
    explicit HttpTransport(const std::string& url) : client_(makeClient(url)) {}

    ~HttpTransport() override
    {
        // Set before the shutdown, which waits for the queue to empty: the running exchange is
        // then cut at the next check and those still queued are answered at once, instead of
        // running on towards their deadlines.
        closing_ = true;
        worker_.shutdown();
    }

    std::optional<Failure> defect() override
    {
        if (client_)
            return std::nullopt;
        return Failure{"the server's address is not of the form http[s]://host[:port]"};
    }

    std::future<Response> send(Request request) override
    {
        const auto promise = std::make_shared<std::promise<Response>>();
        const auto deadline = Clock::now() + requestTimeout;
        worker_.enqueue([this, promise, deadline, request = std::move(request)] {
            promise->set_value(exchangeBefore(deadline, request));
        });
        return promise->get_future();
    }

private:
    /// A socket's time-outs cannot catch a server that drips its answer, so the exchange runs
    /// under watch and has its connection cut when time is up.
    Response exchangeBefore(Clock::time_point deadline, const Request& request)
    {
        if (const auto failure = defect())
            return Response::refusal(Response::noAnswer, failure->message);

        const auto overdue = [&] { return closing_ || Clock::now() > deadline; };
        const Response timedOut = Response::refusal(Response::noAnswer, "no answer in time");
        if (overdue())
            return timedOut;

        auto running = std::async(std::launch::async, [&] { return exchange(request); });
        bool cut = false;
        // Both grounds for a cut stay true once they are, so `stop` is repeated every 20 ms until
        // the exchange returns. A single call might come before the connection is open and have
        // nothing to close.
        while (running.wait_for(watchInterval) == std::future_status::timeout) {
            cut = overdue();
            if (cut)
                client_->stop();
        }
        return cut ? timedOut : running.get();
    }

    Response exchange(const Request& request)
    {
        // The signal mask belongs to a thread, and `std::async` may run each exchange on a new
        // one, so it is set every time.
        ignoreBrokenPipesOnThisThread();
        std::string body;
        httplib::Request http = toHttp(request);
        http.content_receiver = [&](const char* data, std::size_t size, auto...) {
            body.append(data, size);
            // Returning false cancels the transfer, which then ends as a failed request: 65,536
            // bytes are accepted, one more is not.
            return body.size() <= maxResponseBytes;
        };
        try {
            const httplib::Result result = client_->send(http);
            if (result)
                return {.status = result->status, .body = std::move(body)};
            return Response::refusal(Response::noAnswer,
                                     "request failed: " + httplib::to_string(result.error()));
        } catch (const std::exception& error) {
            return Response::refusal(Response::noAnswer, error.what());
        }
    }

    std::unique_ptr<httplib::Client> client_;
    std::atomic<bool> closing_ = false;
    httplib::ThreadPool worker_{1};
};

}  // namespace

std::unique_ptr<Transport> makeHttpTransport(const std::string& url)
{
    return std::make_unique<HttpTransport>(url);
}

}  // namespace services
