/// The online back end: anonymous accounts, the world's scores and remote configuration.
#pragma once

#include "platform/services/leaderboard/score_entry.h"
#include "platform/services/reply.h"

#include <map>
#include <vector>

namespace services {

class Accounts {
public:
    virtual ~Accounts() = default;

    /// The id of this device's account, if it has one. It survives restarts.
    virtual std::optional<std::string> currentUser() const = 0;
    /// Makes a new account the current one and replies with its id.
    virtual void signInAnonymously(Reply<std::string> reply) = 0;
};

/// One entry a player. Anyone may read, signed in or not; only its owner writes an entry.
/// Nothing is queued on the device: a write that failed is the caller's to repeat.
class Scores {
public:
    virtual ~Scores() = default;

    /// Replaces the entry. Fails when the stored score is higher.
    virtual void write(const ScoreEntry& entry, Reply<> reply) = 0;
    virtual void rename(const std::string& user, const std::string& name, Reply<> reply) = 0;
    /// Fails when the user has no entry.
    virtual void read(const std::string& user, Reply<ScoreEntry> reply) = 0;
    /// The `limit` best entries, the highest first.
    virtual void top(int limit, Reply<std::vector<ScoreEntry>> reply) = 0;
    /// How many entries have at least `score`, counting no further than `limit`.
    virtual void countFrom(int score, int limit, Reply<int> reply) = 0;
};

/// Named texts that the server's operator sets. Fetched and activated values survive restarts.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void setDefaults(Values defaults, Reply<> reply) = 0;
    /// Downloads the values, unless the last download is younger than `cacheSeconds`.
    virtual void fetch(double cacheSeconds, Reply<> reply) = 0;
    /// Makes the downloaded values the ones that `getText` gives.
    virtual void activate(Reply<> reply) = 0;
    /// The active value, else the default, else empty.
    virtual std::string getText(const std::string& key) const = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    /// Whether this launch can use the back end at all. A server that is down passes the check:
    /// it may be back by the next call.
    virtual void check(Reply<> reply) = 0;

    virtual Accounts& accounts() = 0;
    virtual Scores& scores() = 0;
    virtual RemoteConfig& remoteConfig() = 0;
};

}  // namespace services
