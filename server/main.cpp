/// The leaderboard server. docs/server.md says how to run it.
#include "http_server.h"
#include "platform/services/web_link.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <regex>

namespace {

constexpr int maxPort = 65535;

// The values set here are the defaults that the help text shows.
struct Options {
    std::string listen = "127.0.0.1:8470";
    std::string database = "mirvane-scores.db";
    std::string minVersion;
    std::string storeUrl;
    HttpServer::Tls tls;
};

// The parser keeps references to the fields of `options` and writes to them during the parse, so
// `options` must live until then.
void describe(CLI::App& app, Options& options)
{
    app.add_option("--listen", options.listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", options.database, "The score file, created if missing")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_option("--min-version", options.minVersion, "Older games stop at the update screen")
        ->type_name("V");
    app.add_option("--store-url", options.storeUrl, "The page that the update screen opens")
        ->type_name("URL");
    auto* certificate = app.add_option("--cert", options.tls.certificate,
                                       "Serve https with this PEM certificate chain");
    auto* key = app.add_option("--key", options.tls.key, "The certificate's private key");
    // Each option needs the other, so a certificate never arrives without its key. The emptied
    // description keeps the check's own text out of the help, leaving `FILE`.
    certificate->check(CLI::ExistingFile.description(""))->type_name("FILE")->needs(key);
    key->check(CLI::ExistingFile.description(""))->type_name("FILE")->needs(certificate);
}

// Brackets around an IPv6 host are dropped: `[::1]:8470` gives `::1` and 8470. At most five digits
// match, so `std::stoi` cannot overflow before the range check, which turns away 99999.
std::pair<std::string, int> splitAddress(const std::string& address)
{
    std::smatch match;
    if (!std::regex_match(address, match, std::regex(R"(\[?(.+?)\]?:(\d{1,5}))")) ||
        std::stoi(match[2]) > maxPort)
        throw std::runtime_error("--listen needs HOST:PORT");
    return {match[1], std::stoi(match[2])};
}

services::LeaderboardApi::Config remoteConfig(const Options& options)
{
    if (!std::regex_match(options.minVersion, std::regex(R"((\d{1,9}(\.\d{1,9}){1,3})?)")))
        throw std::runtime_error("--min-version needs two to four numbers, such as 1.4");
    if (!options.storeUrl.empty() && !services::isWebLink(options.storeUrl))
        throw std::runtime_error("--store-url needs an http or https link");
    return {{"min_surum", options.minVersion}, {"magaza_adresi", options.storeUrl}};
}

services::LeaderboardApi openLeaderboard(const Options& options)
{
    // Checked before the store is opened, so a bad option ends the launch without touching the
    // score file.
    const auto config = remoteConfig(options);
    if (options.database.empty())
        throw std::runtime_error("--db needs a file");
    try {
        return services::LeaderboardApi(options.database, config);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", options.database, error.what()));
    }
}

[[noreturn]] void serve(const Options& options)
{
    const auto [host, wantedPort] = splitAddress(options.listen);
    // Declared before the server, which keeps a reference to it and so must be destroyed first.
    services::LeaderboardApi api = openLeaderboard(options);
    HttpServer server(api, options.tls);
    const int port = server.bind(host, wantedPort);

    fmt::print("listening on {}://{}:{}\n", options.tls.certificate.empty() ? "http" : "https",
               options.listen.substr(0, options.listen.rfind(':')), port);
    // `run` blocks, and output to a pipe is buffered, so without this a waiting script might not
    // see the line.
    std::fflush(stdout);
    server.run();
    throw std::runtime_error("the listening socket failed");
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        CLI::App app("The leaderboard server of ZOOF, MIRVANE", "mirvane-server");
        Options options;
        describe(app, options);
        try {
            // A request for help arrives as `CLI::Success` and exits normally. Other parse errors
            // pass on to the outer handler, which prints them and returns failure.
            app.parse(argc, argv);
        } catch (const CLI::Success& helpRequest) {
            return app.exit(helpRequest);
        }
        serve(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirvane-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
