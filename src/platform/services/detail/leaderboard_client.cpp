/*
 * Turns calls for accounts, scores and remote configuration into requests on a transport, and
 * answers them through callbacks. A call sends its request, `whenAnswered` looks at the future
 * until the response is there, a reader turns the JSON into a typed value, and the reply gets that
 * value or a failure. The account in use and the fetched configuration are held in memory and
 * mirrored in files named after the server. A response that says the token is unknown drops the
 * account, so a later sign-in can create another.
 */
#include "platform/services/detail/leaderboard_client.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/services/detail/data_file.h"
#include "platform/services/detail/secrets.h"
#include "platform/services/detail/transport.h"
#include "platform/services/detail/wire.h"
#include "platform/storage/set_aside.h"

namespace services {
namespace {

constexpr int maxReasonLength = 120;
constexpr std::size_t serverKeyLength = 12;

/// Picks a value out of a successful response, or nothing out of one that makes no sense.
template <typename T>
using Reader = std::function<std::optional<T>(const wire::Value&)>;

// Looks at the future without blocking and puts itself off again while there is no response. A
// deferred future, such as the local transport's, reports `deferred` rather than `timeout`, so it
// goes straight to `get`, which serves the request right there. The future is shared because each
// new callback needs a copy.
void whenAnswered(std::shared_future<Response> response, std::function<void(const Response&)> then)
{
    later([response = std::move(response), then = std::move(then)] {
        if (response.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            whenAnswered(response, then);
        else
            then(response.get());
    });
}

template <typename T>
Result<T> interpret(const Response& response, const Reader<T>& read)
{
    // Text that is not JSON parses to null, which has no fields: under the status `ok` the reader
    // then decides what to make of it, and under another the reason becomes "no reason given".
    const wire::Value body = wire::parse(response.body);
    if (response.status == Response::ok) {
        if (std::optional<T> value = read(body))
            return std::move(*value);
        return Failure{"the server's answer makes no sense"};
    }

    std::string reason = text::left(wire::text(body, "error", "no reason given"), maxReasonLength);
    // Control characters such as line breaks go, so that the reason stays on one line. The byte
    // must be unsigned: where `char` is signed, the bytes of a non-ASCII letter in UTF-8 are
    // negative and would go too.
    std::erase_if(reason, [](unsigned char byte) { return byte < ' '; });
    if (response.status == Response::noAnswer)
        return Failure{reason};
    return Failure{fmt::format("{} ({})", reason, response.status)};
}

bool isHexOfLength(std::string_view text, std::size_t length)
{
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

/// An account's id and token go into paths and headers, so nothing else is taken for one: the
/// digits that the server gives, as many as it gives.
std::optional<Credentials> readCredentials(const wire::Value& value)
{
    Credentials account{.user = wire::text(value, "uid"), .token = wire::text(value, "token")};
    return isHexOfLength(account.user, Credentials::userLength) &&
                   isHexOfLength(account.token, Credentials::tokenLength)
               ? std::optional(account)
               : std::nullopt;
}

/// The text of a field as it stands in a file that is no longer JSON as a whole, such as one cut
/// short after it.
std::string fieldInDamagedText(const std::string& raw, std::string_view name, std::size_t length)
{
    const std::string key = fmt::format("\"{}\"", name);
    // With a length of 4, `{"uid":"12ab","tok` has the key at 1 and the opening quote at 7, so the
    // digits are 8 to 11 and the closing quote must be at 12. A value cut short lacks that quote
    // and is passed over, as is a key not followed by quoted digits; the search then goes on from
    // one character further.
    for (std::size_t at = raw.find(key); at != raw.npos; at = raw.find(key, at + 1)) {
        const std::size_t open = raw.find_first_not_of(" \t\r\n:", at + key.size());
        if (open == raw.npos || raw[open] != '"')
            continue;
        const std::string_view digits = std::string_view(raw).substr(open + 1, length);
        const std::size_t close = open + 1 + length;
        if (isHexOfLength(digits, length) && close < raw.size() && raw[close] == '"')
            return std::string(digits);
    }
    return {};
}

/// An account file that cannot be read is set aside, never overwritten by a new account; where
/// its id and token can still be read from it, the account goes on.
std::optional<Credentials> readAccount(const std::filesystem::path& file)
{
    std::string raw;
    const wire::Value stored = wire::loadOrSetAside(file, "leaderboard account", &raw);
    // Either the file held an object, or there is nothing to salvage: it is absent or empty, or no
    // path was given. `raw` is filled only when the contents are not a JSON object.
    if (!stored.is_null() || raw.empty()) {
        std::optional<Credentials> account = readCredentials(stored);
        if (!account && !stored.is_null()) {
            // Valid JSON that holds no account this client could use.
            const std::filesystem::path aside = storage::setAside(file);
            logWarning("The leaderboard account in {} holds no id and token of this server's "
                       "form. {}",
                       file.string(),
                       aside.empty() ? "It is left as it is."
                                     : "It was moved to " + aside.string());
        }
        return account;
    }
    const Credentials kept{.user = fieldInDamagedText(raw, "uid", Credentials::userLength),
                           .token = fieldInDamagedText(raw, "token", Credentials::tokenLength)};
    // An account needs both halves. An id found alone goes into the log; a token found alone is
    // not mentioned there.
    if (kept.user.empty() || kept.token.empty()) {
        if (!kept.user.empty())
            logWarning("The player id in it was {}.", kept.user);
        return std::nullopt;
    }
    if (wire::save(file, {{"uid", kept.user}, {"token", kept.token}}))
        logInfo("Its account {} was read from what is left of it, and written out again.",
                kept.user);
    return kept;
}

std::optional<ScoreEntry> readEntry(const wire::Value& value)
{
    return value.contains("skor") ? std::optional(wire::toEntry(value)) : std::nullopt;
}

std::optional<std::vector<ScoreEntry>> readEntries(const wire::Value& value)
{
    const wire::Value& list = wire::field(value, "skorlar");
    if (!list.is_array())
        return std::nullopt;
    std::vector<ScoreEntry> entries;
    std::ranges::transform(list, std::back_inserter(entries), wire::toEntry);
    return entries;
}

std::optional<int> readCount(const wire::Value& value)
{
    // A JSON number parses as unsigned only without a minus sign or a fraction, so -1, 2.5 and a
    // quoted "7" are all refused.
    if (!wire::field(value, "count").is_number_unsigned())
        return std::nullopt;
    return std::min(wire::integer(value, "count"), LeaderboardApi::maxCounted);
}

std::optional<RemoteConfig::Values> readTexts(const wire::Value& value)
{
    if (!value.is_object())
        return std::nullopt;
    RemoteConfig::Values texts;
    for (const auto& item : value.items())
        texts[item.key()] = wire::text(value, item.key());
    return texts;
}

// Keeps three layers of values: the defaults, the last set fetched, and the active set. A fetch
// changes only the second, and `activate` copies it into the third, so `getText` does not change
// its answers just because a response arrives.
class ConfigClient : public RemoteConfig {
public:
    ConfigClient(Transport& transport, std::filesystem::path file)
        : transport_(transport), file_(std::move(file))
    {
        const wire::Value stored = wire::load(file_);
        fetched_ = readTexts(wire::field(stored, "fetched")).value_or(Values());
        active_ = readTexts(wire::field(stored, "active")).value_or(Values());
        if (const wire::Value& time = wire::field(stored, "fetchedAt"); time.is_number())
            fetchedAt_ = time.get<double>();
    }

    void setDefaults(Values values, Reply<> reply) override
    {
        defaults_ = std::move(values);
        replyLater(std::move(reply));
    }

    void fetch(double cacheSeconds, Reply<> reply) override
    {
        const double age = device::utcSeconds() - fetchedAt_;
        // Values fetched at 1000 with a cache of 3600 seconds serve until just before 4600. A
        // negative age means the clock was set back, and the values are then fetched again rather
        // than kept until it catches up.
        if (age >= 0 && age < cacheSeconds)
            return replyLater(std::move(reply));

        whenAnswered(transport_.send({.method = "GET", .path = "/config"}),
                     [this, reply](const Response& response) { reply(keep(response)); });
    }

    void activate(Reply<> reply) override
    {
        active_ = fetched_;
        replyLater(std::move(reply), save());
    }

    std::string getText(const std::string& key) const override
    {
        // A key in the active set hides its default even when its text is empty. A key in neither
        // gives the empty string.
        const Values& source = active_.contains(key) ? active_ : defaults_;
        return source.contains(key) ? source.at(key) : "";
    }

private:
    Result<> keep(const Response& response)
    {
        const Result<Values> values = interpret<Values>(response, [](const wire::Value& body) {
            return readTexts(wire::field(body, "values"));
        });
        // A failed answer leaves the old values and their time as they were, so it does not count
        // as a fetch for the cache.
        if (!values)
            return values.failure();
        fetched_ = *values;
        fetchedAt_ = device::utcSeconds();
        return save();
    }

    Result<> save() const
    {
        if (!wire::save(file_,
                        {{"fetchedAt", fetchedAt_}, {"fetched", fetched_}, {"active", active_}}))
            return Failure{"cannot write " + file_.string()};
        return {};
    }

    Transport& transport_;
    std::filesystem::path file_;
    Values defaults_;
    Values fetched_;
    Values active_;
    double fetchedAt_ = std::numeric_limits<double>::lowest();
};

class LeaderboardClient : public Backend, Accounts, Scores {
public:
    LeaderboardClient(std::unique_ptr<Transport> link, std::filesystem::path accountPath,
                      std::filesystem::path configPath)
        : transport_(std::move(link)), accountFile_(std::move(accountPath)),
          account_(readAccount(accountFile_)), config_(*transport_, std::move(configPath))
    {
    }

    void check(Reply<> reply) override
    {
        const std::optional<Failure> defect = transport_->defect();
        replyLater(std::move(reply), defect ? Result<>(*defect) : Result<>());
    }

    Accounts& accounts() override { return *this; }
    Scores& scores() override { return *this; }
    RemoteConfig& remoteConfig() override { return config_; }

private:
    std::optional<std::string> currentUser() const override
    {
        return account_ ? std::optional(account_->user) : std::nullopt;
    }

    void signInAnonymously(Reply<std::string> reply) override
    {
        call<Credentials>({.method = "POST", .path = "/accounts"}, readCredentials,
                          [this, reply](const Result<Credentials>& created) {
                              if (!created)
                                  return reply(created.failure());
                              adopt(*created);
                              reply(created->user);
                          });
    }

    void write(const ScoreEntry& entry, Reply<> reply) override
    {
        change("PUT", entry.user, {{"ad", entry.name}, {"skor", entry.score}, {"kat", entry.tier}},
               std::move(reply));
    }

    void rename(const std::string& user, const std::string& name, Reply<> reply) override
    {
        change("PATCH", user, {{"ad", name}}, std::move(reply));
    }

    void read(const std::string& user, Reply<ScoreEntry> reply) override
    {
        call<ScoreEntry>({.method = "GET", .path = "/skorlar/" + user}, readEntry,
                         std::move(reply));
    }

    void top(int limit, Reply<std::vector<ScoreEntry>> reply) override
    {
        call<std::vector<ScoreEntry>>(
            {.method = "GET", .path = "/skorlar", .query = {{"limit", std::to_string(limit)}}},
            readEntries, std::move(reply));
    }

    void countFrom(int score, int limit, Reply<int> reply) override
    {
        call<int>({.method = "GET",
                   .path = "/count",
                   .query = {{"from", std::to_string(score)}, {"limit", std::to_string(limit)}}},
                  readCount, std::move(reply));
    }

    /// A bare "200 OK", such as a captive portal gives, is not taken for an acknowledgement.
    void change(const char* method, const std::string& user, const wire::Value& body, Reply<> reply)
    {
        const auto readAcknowledgement = [user](const wire::Value& value) {
            return wire::text(value, "uid") == user ? std::optional(std::monostate())
                                                    : std::nullopt;
        };
        // Without an account the token is empty; the HTTP transport then leaves out the
        // Authorization header, and the request still goes out.
        call<std::monostate>({.method = method,
                              .path = "/skorlar/" + user,
                              .token = account_ ? account_->token : "",
                              .body = wire::write(body)},
                             readAcknowledgement, std::move(reply));
    }

    template <typename T>
    void call(Request request, Reader<T> read, Reply<T> reply)
    {
        whenAnswered(transport_->send(std::move(request)), [=, this](const Response& response) {
            // The account is dropped before the reply runs, so a callback that asks for the
            // current user or signs in again finds none.
            if (isUnknownToken(response))
                forgetAccount();
            reply(interpret(response, read));
        });
    }

    // The status alone is not enough: an `unauthorised` response with another error, or with no
    // JSON in it, leaves the account in place.
    static bool isUnknownToken(const Response& response)
    {
        return response.status == Response::unauthorised &&
               wire::text(wire::parse(response.body), "error") == LeaderboardApi::unknownToken;
    }

    void adopt(const Credentials& created)
    {
        account_ = created;
        if (!wire::save(accountFile_, {{"uid", created.user}, {"token", created.token}}))
            logWarning("Cannot write {}: the account lasts for this launch", accountFile_.string());
    }

    /// For a server that has lost the account. The file is set aside, not deleted, in case the
    /// server's data comes back.
    void forgetAccount()
    {
        account_.reset();
        std::error_code alreadyGone;
        // Moves the file out of the way of the next account, which `adopt` saves under the same
        // name. An earlier ".refused" file is replaced.
        std::filesystem::rename(accountFile_, accountFile_.string() + ".refused", alreadyGone);
    }

    // Members are built in this order and destroyed in reverse: `account_` is read from
    // `accountFile_`, and `config_` holds a reference to the transport, which must be there first
    // and go last.
    std::unique_ptr<Transport> transport_;
    std::filesystem::path accountFile_;
    std::optional<Credentials> account_;
    ConfigClient config_;
};

std::string serverKey(std::string_view url)
{
    if (url.empty())
        return "local";
    // The HTTP transport treats an address with and without its closing slash as one server, so
    // both must give the same key, or the player's account would seem to be gone.
    if (url.ends_with('/'))
        url.remove_suffix(1);
    return sha256Hex(url).substr(0, serverKeyLength);
}

}  // namespace

std::unique_ptr<Backend> makeLeaderboardClient(const std::filesystem::path& dataFolder,
                                               const std::string& url)
{
    // An empty data folder gives empty paths, for which loading yields nothing and saving reports
    // success without writing.
    const std::string key = serverKey(url);
    return std::make_unique<LeaderboardClient>(
        url.empty() ? makeLocalTransport(fileIn(dataFolder, "scores.db")) : makeHttpTransport(url),
        fileIn(dataFolder, "account-" + key + ".json"),
        fileIn(dataFolder, "config-" + key + ".json"));
}

}  // namespace services
