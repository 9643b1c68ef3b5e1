/// The leaderboard server's requests: any bytes on a connection get a well-formed refusal or a
/// JSON answer, never a failure of the server's own. Each input meets a fresh board on which one
/// player has a score; "$UID" and "$TOKEN" in the input stand for that player's id and token.
#include "fuzz/check.h"
#include "platform/services/detail/wire.h"
#include "server/http_server.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>

namespace {

using services::Request;
using services::Response;

/// A connection that carries the input and keeps the answer.
class MemoryStream : public httplib::Stream {
public:
    MemoryStream(std::string_view input, std::string client) : unread_(input), client_(client) {}

    std::string written;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, size_t size) override
    {
        const size_t count = unread_.copy(data, size);
        unread_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override
    {
        written.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = client_;
        port = 40000;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "127.0.0.1";
        port = 8470;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view unread_;
    std::string client_;
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The status of a written answer, and its body.
std::pair<int, std::string_view> readAnswer(std::string_view written)
{
    // A client that asked whether to send its body is told to go on before it is answered.
    constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    if (written.starts_with(goOn))
        written.remove_prefix(goOn.size());
    constexpr std::string_view version = "HTTP/1.1 ";
    check(written.starts_with(version), "every request is answered");
    int status = 0;
    const char* digits = written.data() + version.size();
    std::from_chars(digits, digits + 3, status);
    const size_t headersEnd = written.find("\r\n\r\n");
    check(headersEnd != std::string_view::npos, "an answer's headers end");
    return {status, written.substr(headersEnd + 4)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    services::LeaderboardApi api({});
    HttpServer server(api, {});
    const services::wire::Value account =
        services::wire::parse(api.handle({.method = "POST", .path = "/accounts"}).body);
    const std::string user = services::wire::text(account, "uid");
    const std::string token = services::wire::text(account, "token");
    const Response scored = api.handle({.method = "PUT",
                                        .path = "/skorlar/" + user,
                                        .token = token,
                                        .body = R"({"ad": "Ada", "skor": 412, "kat": 1})"});
    check(scored.status == Response::ok, "the board starts with a score");

    std::string input(reinterpret_cast<const char*>(data), size);
    input = replaceAll(replaceAll(std::move(input), "$UID", user), "$TOKEN", token);
    MemoryStream connection(input, "10.0.0.1");
    server.serveOne(connection);
    if (connection.written.empty())
        return 0;

    const auto [status, body] = readAnswer(connection.written);
    check(status >= 200 && status < 500, "the server fails at nothing of its own");
    if (!body.empty())
        check(services::wire::parse(body).is_object(), "an answer is a JSON object");
    return 0;
}
