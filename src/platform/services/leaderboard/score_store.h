/// Accounts and scores in an SQLite file.
#pragma once

#include "platform/services/leaderboard/score_entry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace services {

struct Credentials {
    /// Both are this many small hexadecimal digits.
    static constexpr std::size_t userLength = 24;
    static constexpr std::size_t tokenLength = 64;

    std::string user;
    std::string token;  ///< The account's secret. The store keeps only its hash.
};

/// What a store throws when its file is no database, or a damaged one.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Safe to share between threads. A write that has returned survives the death of the process.
/// Every operation throws `std::runtime_error` when the file fails it, `DamagedStore` when the
/// file itself is at fault.
class ScoreStore {
public:
    /// Opens the file, creating it if need be. An empty path gives a store that keeps nothing.
    explicit ScoreStore(const std::filesystem::path& file);
    ~ScoreStore();

    Credentials createAccount();
    std::optional<std::string> userOf(const std::string& token);

    /// Changes nothing and returns false when the stored score is higher.
    bool write(const ScoreEntry& entry);
    /// Returns false when the user has no entry.
    bool rename(const std::string& user, const std::string& name);

    std::optional<ScoreEntry> read(const std::string& user);
    std::vector<ScoreEntry> top(int limit);
    int countFrom(int score, int limit);

private:
    class Connection;

    // Two connections, so that no query waits for a write to reach the disk.
    std::shared_ptr<Connection> writer_;
    std::shared_ptr<Connection> reader_;
};

}  // namespace services
