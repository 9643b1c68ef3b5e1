/*
 * Turns one request into one JSON response over the score store. A request goes from `handle` to
 * `route`, which picks a handler by method and path. Handlers pull their input through the small
 * checking functions, and the first check that fails throws a `Refusal`, which `handle` turns into
 * an error response. The checks come before the store is changed, so a refused request leaves it
 * as it was.
 */
#include "platform/services/leaderboard/api.h"

#include "platform/services/detail/wire.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace services {
namespace {

constexpr std::string_view entryPrefix = "/skorlar/";

/// Thrown by a check to end the request.
struct Refusal {
    int status;
    std::string reason;
};

void require(bool holds, int status, std::string reason)
{
    if (!holds)
        throw Refusal{status, std::move(reason)};
}

// Missing, unreadable and out-of-range numbers all end in the same refusal. The comparison is made
// in 64 bits before the cast, as 4294967297 cut down to an int first could pass for 1.
int inRange(std::optional<std::int64_t> number, const std::string& name, int max)
{
    if (number && *number >= 1 && *number <= max)
        return static_cast<int>(*number);
    throw Refusal{Response::badRequest,
                  fmt::format("{} must be a whole number from 1 to {}", name, max)};
}

int queryNumber(const Request& request, const std::string& name, int max)
{
    const auto found = request.query.find(name);
    const std::string text = found == request.query.end() ? "" : found->second;
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    // Comparing the end pointer refuses trailing text, such as "12a". An absent or empty parameter
    // also counts as whole, and so does one too large for 64 bits, but both leave `number` at 0,
    // which `inRange` refuses.
    const bool whole = std::from_chars(text.data(), end, number).ptr == end;
    return inRange(whole ? std::optional(number) : std::nullopt, name, max);
}

int bodyNumber(const wire::Value& body, const std::string& name, int max)
{
    const wire::Value& field = wire::field(body, name);
    // Only a JSON integer passes: 5.0 and "5" are refused, and so is an absent field, which reads
    // as null.
    return inRange(field.is_number_integer() ? std::optional(field.get<std::int64_t>())
                                             : std::nullopt,
                   name, max);
}

std::string bodyNickname(const wire::Value& body)
{
    std::string name = wire::text(body, "ad");
    require(hasNicknameLength(name), Response::badRequest,
            fmt::format("ad must be a text of {} to {} characters", ScoreEntry::minNameLength,
                        ScoreEntry::maxNameLength));
    require(hasOnlyNicknameCharacters(name), Response::badRequest,
            "ad may hold only letters, digits, blanks and - . _");
    require(hasTidyBlanks(name), Response::badRequest,
            "ad may not start or end with a blank, nor hold two blanks in a row");
    require(!hasBannedWord(name), Response::badRequest, "ad holds a word that is not allowed");
    return name;
}

wire::Value bodyObject(const Request& request)
{
    wire::Value body = wire::parse(request.body);
    // A text that is not JSON parses to null, so this one check covers it along with arrays and
    // bare values.
    require(body.is_object(), Response::badRequest, "the body must be a JSON object");
    return body;
}

Response answer(const wire::Value& body)
{
    return {.body = wire::write(body)};
}

}  // namespace

Response Response::refusal(int status, const std::string& reason)
{
    return {.status = status, .body = wire::write({{"error", reason}})};
}

LeaderboardApi::LeaderboardApi(const std::filesystem::path& file, Config config)
    : store_(file), config_(std::move(config))
{
}

Response LeaderboardApi::handle(const Request& request)
{
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return Response::refusal(refusal.status, refusal.reason);
    }
}

Response LeaderboardApi::route(const Request& request)
{
    const std::string& method = request.method;
    if (method == "POST" && request.path == "/accounts")
        return createAccount();
    if (method == "GET" && request.path == "/config")
        return answer({{"values", config_}});
    if (method == "GET" && request.path == "/skorlar")
        return listTop(request);
    if (method == "GET" && request.path == "/count")
        return countScores(request);

    if (request.path.starts_with(entryPrefix)) {
        // The rest of the path is taken as it stands, even when empty. A method other than these
        // three falls through to the 404 below.
        const std::string user = request.path.substr(entryPrefix.size());
        if (method == "GET")
            return readScore(user);
        if (method == "PUT")
            return writeScore(user, request);
        if (method == "PATCH")
            return rename(user, request);
    }
    return Response::refusal(Response::notFound, "no such route");
}

Response LeaderboardApi::createAccount()
{
    const Credentials account = store_.createAccount();
    return answer({{"uid", account.user}, {"token", account.token}});
}

Response LeaderboardApi::listTop(const Request& request)
{
    wire::Value entries = wire::Value::array();
    for (const ScoreEntry& entry : store_.top(queryNumber(request, "limit", maxListed)))
        entries.push_back(wire::fromEntry(entry));
    return answer({{"skorlar", std::move(entries)}});
}

Response LeaderboardApi::countScores(const Request& request)
{
    const int from = queryNumber(request, "from", std::numeric_limits<int>::max());
    return answer({{"count", store_.countFrom(from, queryNumber(request, "limit", maxCounted))}});
}

Response LeaderboardApi::readScore(const std::string& user)
{
    const std::optional<ScoreEntry> entry = store_.read(user);
    if (!entry)
        return Response::refusal(Response::notFound, "this player has no score");
    return answer(wire::fromEntry(*entry));
}

Response LeaderboardApi::writeScore(const std::string& user, const Request& request)
{
    // Ownership is checked before the body is read, so a caller without the right token gets 401
    // or 403 whatever the body holds.
    requireOwner(user, request);
    const wire::Value body = bodyObject(request);
    const ScoreEntry entry{.user = user,
                           .name = bodyNickname(body),
                           .score = bodyNumber(body, "skor", ScoreEntry::maxScore),
                           .tier = bodyNumber(body, "kat", ScoreEntry::maxTier)};
    // Only a higher stored score conflicts: over a stored 500, a 499 gets 409, while another 500
    // is accepted and replaces the name and tier.
    require(store_.write(entry), Response::conflict, "a higher score is already stored");
    return answer({{"uid", user}});
}

Response LeaderboardApi::rename(const std::string& user, const Request& request)
{
    requireOwner(user, request);
    const std::string name = bodyNickname(bodyObject(request));
    require(store_.rename(user, name), Response::notFound, "this player has no score");
    return answer({{"uid", user}});
}

void LeaderboardApi::requireOwner(const std::string& user, const Request& request)
{
    const std::optional<std::string> owner = store_.userOf(request.token);
    // This must come before the comparison: an empty `owner` equals no user, so an unknown token
    // would otherwise be answered with 403 in place of 401.
    require(owner.has_value(), Response::unauthorised, unknownToken);
    require(owner == user, Response::forbidden, "the token belongs to another player");
}

}  // namespace services
