/*
 * Keeps accounts and scores in SQLite. Changes go through the writer connection and queries
 * through the reader, each behind its own mutex; a store in memory or one opened read-only uses a
 * single connection for both. A call passes its SQL and values to `select` or `change`, which
 * share `run`: it takes the cached statement, binds, steps through the rows and resets. Failures
 * become exceptions in `Connection::require`.
 */
#include "platform/services/leaderboard/score_store.h"

#include "platform/services/detail/secrets.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace services {
namespace {

constexpr int userIdBytes = Credentials::userLength / 2;
constexpr int tokenBytes = Credentials::tokenLength / 2;
constexpr int busyTimeoutMs = 2000;

/// What a store throws when it may not write its file or the file's folder.
struct UnwritableStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// With a write-ahead log, "normal" hands each commit to the operating system before returning.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS hesaplar (
        token_hash TEXT PRIMARY KEY,
        uid        TEXT NOT NULL
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS skorlar (
        uid  TEXT PRIMARY KEY,
        ad   TEXT NOT NULL,
        skor INTEGER NOT NULL,
        kat  INTEGER NOT NULL,
        t    INTEGER NOT NULL
    ) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS skorlar_by_skor ON skorlar (skor);
)";

std::string textAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // SQLite gives a null pointer for a NULL, and the text it points to lasts only until the next
    // step or reset, so it is copied out.
    return text ? text : "";
}

std::string readText(sqlite3_stmt* row)
{
    return textAt(row, 0);
}

int readInt(sqlite3_stmt* row)
{
    return sqlite3_column_int(row, 0);
}

ScoreEntry readEntry(sqlite3_stmt* row)
{
    return {.user = textAt(row, 0),
            .name = textAt(row, 1),
            .score = sqlite3_column_int(row, 2),
            .tier = sqlite3_column_int(row, 3)};
}

int bindValue(sqlite3_stmt* statement, int index, int value)
{
    return sqlite3_bind_int(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value)
{
    // With `SQLITE_TRANSIENT` SQLite copies the text, so the cached statement holds no pointer to
    // a value that its caller has since destroyed.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT);
}

template <typename T>
std::optional<T> firstOf(std::vector<T> rows)
{
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

/// A file's name as an address that SQLite opens as a file no one changes, with the characters
/// that an address gives a meaning escaped.
std::string immutableUri(const std::string& file)
{
    std::string uri = "file:";
    for (const char character : file) {
        // The percent sign must be escaped as well, or a name holding "%41" would be opened as
        // "A". The name "a?b.db" gives "file:a%3Fb.db?immutable=1".
        if (character == '%' || character == '?' || character == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        else
            uri += character;
    }
    return uri + "?immutable=1";
}

}  // namespace

/// Runs one statement at a time, preparing each only once. Values are always bound.
class ScoreStore::Connection {
public:
    /// `readOnly` opens a file that cannot be written, in a folder that cannot be written either,
    /// so that not even its log can be made: its contents are taken as they stand.
    explicit Connection(const std::string& file, bool readOnly = false)
    {
        sqlite3* opened = nullptr;
        const int status = readOnly
                               ? sqlite3_open_v2(immutableUri(file).c_str(), &opened,
                                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                               : sqlite3_open(file.c_str(), &opened);
        // SQLite can hand out a handle even when opening fails. It is stored before the check,
        // which reads the error message from it, and is closed if the check throws.
        database_.reset(opened);
        require(status == SQLITE_OK);
        sqlite3_busy_timeout(opened, busyTimeoutMs);
        // Opening alone does not read the file, so a first statement is needed to show whether it
        // is a database. The timeout is set before it, as creating the schema may have to wait for
        // another connection's lock.
        const char* check = readOnly ? "SELECT count(*) FROM sqlite_master" : schema;
        require(sqlite3_exec(opened, check, nullptr, nullptr, nullptr) == SQLITE_OK);
    }

    template <typename Row, typename... Values>
    std::vector<Row> select(Row (*readRow)(sqlite3_stmt*), const char* sql, const Values&... values)
    {
        const std::lock_guard lock(mutex_);
        std::vector<Row> rows;
        run([&](sqlite3_stmt* row) { rows.push_back(readRow(row)); }, sql, values...);
        return rows;
    }

    /// Returns whether any row changed.
    template <typename... Values>
    bool change(const char* sql, const Values&... values)
    {
        const std::lock_guard lock(mutex_);
        run([](sqlite3_stmt*) {}, sql, values...);
        // Read under the same lock, since another thread's statement could replace the count.
        return sqlite3_changes(database_.get()) > 0;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    template <typename OnRow, typename... Values>
    void run(OnRow onRow, const char* sql, const Values&... values)
    {
        // The deleter here resets and does not finalize: the statement stays in the cache, ready
        // for new values, even when a row callback or a check throws.
        const Statement running(prepared(sql), sqlite3_reset);
        int index = 0;
        (require(bindValue(running.get(), ++index, values) == SQLITE_OK), ...);

        int status = SQLITE_OK;
        while ((status = sqlite3_step(running.get())) == SQLITE_ROW)
            onRow(running.get());
        require(status == SQLITE_DONE);
    }

    sqlite3_stmt* prepared(const char* sql)
    {
        // The map keeps a view of `sql`, not a copy, so the text must outlive the connection. The
        // callers pass string literals.
        if (const auto known = statements_.find(sql); known != statements_.end())
            return known->second.get();

        sqlite3_stmt* statement = nullptr;
        require(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
        statements_.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    void require(bool succeeded) const
    {
        if (succeeded)
            return;
        // Reads the connection's latest error, so it must run before another SQLite call. The low
        // byte of an extended code is its primary code: 1544 & 0xff is 8, `SQLITE_READONLY`.
        const int primary = sqlite3_errcode(database_.get()) & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            throw DamagedStore(sqlite3_errmsg(database_.get()));
        if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
            throw UnwritableStore(sqlite3_errmsg(database_.get()));
        throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    std::mutex mutex_;
    // Declared before `statements_` so that it is destroyed after them: `sqlite3_close` refuses to
    // close while statements remain.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
    std::map<std::string_view, Statement> statements_;
};

ScoreStore::ScoreStore(const std::filesystem::path& file)
{
    if (file.empty()) {
        // Each opening of ":memory:" makes a separate database, so both pointers must share one
        // connection.
        writer_ = reader_ = std::make_shared<Connection>(":memory:");
        return;
    }
    try {
        writer_ = std::make_shared<Connection>(file.string());
        reader_ = std::make_shared<Connection>(file.string());
    } catch (const UnwritableStore&) {
        // A board that cannot be written, such as one in a read-only folder, can still be read:
        // every write to it then fails.
        std::error_code unknown;
        if (!std::filesystem::is_regular_file(file, unknown))
            throw;
        writer_ = reader_ = std::make_shared<Connection>(file.string(), /*readOnly=*/true);
    }
}

ScoreStore::~ScoreStore() = default;

Credentials ScoreStore::createAccount()
{
    Credentials account{.user = randomHex(userIdBytes), .token = randomHex(tokenBytes)};
    writer_->change("INSERT INTO hesaplar VALUES (?, ?)", sha256Hex(account.token), account.user);
    return account;
}

std::optional<std::string> ScoreStore::userOf(const std::string& token)
{
    return firstOf(reader_->select(readText, "SELECT uid FROM hesaplar WHERE token_hash = ?",
                                   sha256Hex(token)));
}

bool ScoreStore::write(const ScoreEntry& entry)
{
    // One statement compares and writes, so no other write can come between. With 500 stored, a
    // 499 fails the WHERE, changes no row and gives false; an equal 500 replaces the entry.
    return writer_->change(
        "INSERT INTO skorlar VALUES (?1, ?2, ?3, ?4, unixepoch()) "
        "ON CONFLICT DO UPDATE SET ad = ?2, skor = ?3, kat = ?4, t = unixepoch() "
        "WHERE skor <= ?3",
        entry.user, entry.name, entry.score, entry.tier);
}

bool ScoreStore::rename(const std::string& user, const std::string& name)
{
    // The values follow the order of the question marks, the name before the user.
    return writer_->change("UPDATE skorlar SET ad = ?, t = unixepoch() WHERE uid = ?", name, user);
}

std::optional<ScoreEntry> ScoreStore::read(const std::string& user)
{
    return firstOf(
        reader_->select(readEntry, "SELECT uid, ad, skor, kat FROM skorlar WHERE uid = ?", user));
}

std::vector<ScoreEntry> ScoreStore::top(int limit)
{
    return reader_->select(
        readEntry, "SELECT uid, ad, skor, kat FROM skorlar ORDER BY skor DESC LIMIT ?", limit);
}

int ScoreStore::countFrom(int score, int limit)
{
    // The inner LIMIT ends the scan early: with five matching scores and a limit of 3 the count is
    // 3.
    const char* sql = "SELECT count(*) FROM (SELECT 1 FROM skorlar WHERE skor >= ? LIMIT ?)";
    return reader_->select(readInt, sql, score, limit).front();
}

}  // namespace services
