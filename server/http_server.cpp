/*
 * Turns HTTP requests into calls on the leaderboard API, and its replies into JSON answers. An
 * accepted socket passes from the library's hand-over threads to the doorman, whose callback wraps
 * it in a connection and has the library parse one request from it. A screening hook may refuse
 * that request before its body is read; otherwise one handler, shared by every path, gives it to
 * the API. Rates are counted by remote address across connections. `bind` must come before `run`,
 * which accepts on the socket that `bind` opened.
 */
#include "http_server.h"

#include "connection.h"
#include "doorman.h"

#include <fmt/format.h>
#include <httplib.h>

using namespace std::chrono_literals;
using services::Response;

namespace {

constexpr std::size_t threadCount = 64;
constexpr std::size_t handOverThreads = 2;
constexpr std::size_t maxBodyBytes = 1024;

// A rested address may send 200 requests at once, then one every 50 ms, which is 20 a second.
// After 200 * 50 ms = 10 s of quiet it has the whole burst again.
constexpr int requestBurst = 200;
constexpr auto requestInterval = 50ms;
// Spent by POST requests alone: 30 at once, then one every 10 s, with the whole burst back after
// 300 s.
constexpr int accountBurst = 30;
constexpr auto accountInterval = 10s;

constexpr int lengthRequired = 411;
constexpr int bodyTooLarge = 413;
constexpr int unsupportedEncoding = 415;
constexpr int tooManyRequests = 429;
constexpr int internalError = 500;

/// Serves one request on each connection, since an idle one would hold a thread. A connection
/// waits for its first bytes with the doorman, not on a thread.
class OneRequestServer : public httplib::Server {
public:
    explicit OneRequestServer(const HttpServer::Tls& files)
        : doorman_(threadCount, [this](int socket) {
              // `tls_` is looked up on each call, so the callback sees the context that the
              // constructor's body makes after the doorman. It stays null for plain HTTP.
              Connection connection(socket, tls_.get());
              serveOne(connection);
          })
    {
        if (files.certificate.empty())
            return;
        tls_.reset(SSL_CTX_new(TLS_server_method()));
        // The first step to fail ends the chain. The order matters, since the key can only be
        // checked against a certificate that is already loaded.
        if (!tls_ || !SSL_CTX_set_min_proto_version(tls_.get(), TLS1_2_VERSION) ||
            SSL_CTX_use_certificate_chain_file(tls_.get(), files.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls_.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls_.get()) != 1)
            throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                                 files.certificate, files.key));
    }

    bool serveOne(httplib::Stream& stream)
    {
        // Called once the headers are parsed. With the ranges gone, a request for `bytes=0-9` gets
        // the whole JSON body, not a slice of it.
        const auto ignoreRanges = [](httplib::Request& request) { request.ranges.clear(); };
        bool closedByClient = false;
        return process_request(stream, /*close_connection=*/true, closedByClient, ignoreRanges);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        // The library expects this override to serve the socket and close it. Here the doorman
        // takes over both duties, so the socket must not be touched afterwards.
        doorman_.admit(socket);
        return true;
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_{nullptr, SSL_CTX_free};
    /// Last, so that it stops before what it serves with goes.
    Doorman doorman_;
};

// Empty when the header is absent or has another scheme. The match is exact: `Bearer abc` gives
// `abc`, but `bearer abc` gives nothing.
std::string bearerToken(const httplib::Request& request)
{
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

void send(const Response& response, httplib::Response& http)
{
    http.status = response.status;
    http.set_content(response.body, "application/json");
}

/// Gives a reason to the refusals that the HTTP library makes by itself.
void explainRefusal(const httplib::Request&, httplib::Response& http)
{
    // The library also calls this for error answers that `serve` or `screen` made. Those carry
    // their own reason, which must stay.
    if (!http.body.empty())
        return;
    const std::string reason = http.status == bodyTooLarge
                                   ? fmt::format("the body is over {} bytes", maxBodyBytes)
                                   : "the request is malformed";
    send(Response::refusal(http.status, reason), http);
}

}  // namespace

HttpServer::HttpServer(services::LeaderboardApi& api, const Tls& tls)
    : api_(api), server_(std::make_unique<OneRequestServer>(tls)),
      requests_(requestBurst, requestInterval), newAccounts_(accountBurst, accountInterval)
{
    // Its threads only hand each new connection to the doorman.
    server_->new_task_queue = [] { return new httplib::ThreadPool(handOverThreads); };
    server_->set_payload_max_length(maxBodyBytes);
    server_->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port unnoticed.
    server_->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Kept for `bind`, which calls `listen` on it once more. The library runs this callback
        // while it binds, so the handle is -1 until then.
        listeningSocket_ = socket;
    });

    server_->set_error_handler(explainRefusal);
    // `Unhandled` lets the library go on to read the body and call the handler; `Handled` ends the
    // request with the refusal.
    server_->set_pre_routing_handler([this](const httplib::Request& request, auto& response) {
        const std::optional<Response> refusal = screen(request);
        if (!refusal)
            return httplib::Server::HandlerResponse::Unhandled;
        send(*refusal, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    const httplib::Server::Handler handler = [this](const auto& request, auto& response) {
        send(serve(request), response);
    };
    // The API tells the paths apart, so the pattern only bounds their length: 200 characters
    // match, while 201 find no handler and end as the library's own 404.
    const std::string anyPath = ".{0,200}";
    server_->Get(anyPath, handler).Post(anyPath, handler);
    server_->Put(anyPath, handler).Patch(anyPath, handler);
}

// Defined here because `httplib::Server` is incomplete in the header, and the `unique_ptr` needs
// the whole type to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::bind(const std::string& host, int port)
{
    const int bound = port == 0                           ? server_->bind_to_any_port(host)
                      : server_->bind_to_port(host, port) ? port
                                                          : -1;
    // The library listens with a backlog of five, which drops connections under load.
    if (bound < 0 || listen(listeningSocket_, SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return bound;
}

void HttpServer::run()
{
    server_->listen_after_bind();
}

bool HttpServer::serveOne(httplib::Stream& stream)
{
    // The cast holds because the constructor is the one place that fills `server_`, with a
    // `OneRequestServer`.
    return static_cast<OneRequestServer&>(*server_).serveOne(stream);
}

/// Runs before the body is read. Only a body of a stated length can be held to the size limit.
std::optional<Response> HttpServer::screen(const httplib::Request& request)
{
    const bool signingUp = request.method == "POST";
    // A POST needs a turn from both limiters. One that `requests_` refuses costs no account turn,
    // but one that `newAccounts_` refuses has already spent a request turn.
    if (!requests_.allow(request.remote_addr) ||
        (signingUp && !newAccounts_.allow(request.remote_addr)))
        return Response::refusal(tooManyRequests, "too many requests");
    if (request.has_header("Content-Encoding"))
        return Response::refusal(unsupportedEncoding, "the body must not be compressed");
    if (request.has_header("Transfer-Encoding") ||
        (request.method != "GET" && !request.has_header("Content-Length")))
        return Response::refusal(lengthRequired, "the request needs a Content-Length");
    return std::nullopt;
}

Response HttpServer::serve(const httplib::Request& request)
{
    try {
        return api_.handle({.method = request.method,
                            .path = request.path,
                            .query = {request.params.begin(), request.params.end()},
                            .token = bearerToken(request),
                            .body = request.body});
    } catch (const std::exception& error) {
        // The details go to the log alone; the client learns only that the store failed.
        fmt::print(stderr, "mirvane-server: {}\n", error.what());
        return Response::refusal(internalError, "the score store failed");
    }
}
