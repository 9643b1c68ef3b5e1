/*
 * Keeps typed values as the rows of one SQLite table and turns the failures that matter into
 * `FileError`. A `File` owns the connection, and each `Statement` is a prepared query on it that
 * has to be finalized first, since sqlite3_close refuses a connection that still has statements.
 * Reading walks the rows into a map. Writing replays the changed keys inside one transaction,
 * which a guard rolls back unless the commit succeeds.
 */
#include "platform/storage/detail/prefs_file.h"

#include "platform/core/text.h"
#include "platform/core/utility.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace prefs::detail {
namespace {

constexpr int lockPatienceMs = 250;

// With a write-ahead log a commit is atomic without waiting for the disk, which keeps saving cheap.
// The value column has no type, so that each value keeps its own.
constexpr const char* setUpSql = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

// SQLITE_ERROR counts as damage because it is what SQLite reports for a query that does not fit
// the tables, such as a prefs table without a value column.
FileError::Cause causeOf(int status)
{
    switch (status) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: return FileError::Cause::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileError::Cause::Locked;
    default: return FileError::Cause::Disk;
    }
}

int check(int status)
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw FileError(causeOf(status), sqlite3_errstr(status));
    return status;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
    {
        check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void run(const auto&... parameters)
    {
        // SQLite numbers parameters from 1 and the fold runs left to right: `put.run(key, 0.5f)`
        // binds the key to 1 and 0.5 to 2.
        int index = 0;
        (check(bind(++index, parameters)), ...);
        check(sqlite3_step(statement_));
        sqlite3_reset(statement_);
    }

    bool nextRow() { return check(sqlite3_step(statement_)) == SQLITE_ROW; }

    std::string string(int column)
    {
        const auto* bytes = sqlite3_column_text(statement_, column);
        return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(statement_, column)) : "";
    }

    /// Nothing for what no preference can hold.
    std::optional<Value> value(int column)
    {
        switch (sqlite3_column_type(statement_, column)) {
        // sqlite3_column_int would cut a 64-bit integer to its low 32 bits; going through the
        // digits leaves it to `parseInt` whether they make an int.
        case SQLITE_INTEGER: return text::parseInt(string(column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
        case SQLITE_TEXT: return string(column);
        default: return std::nullopt;
        }
    }

private:
    int bind(int index, int number) { return sqlite3_bind_int(statement_, index, number); }
    int bind(int index, float number) { return sqlite3_bind_double(statement_, index, number); }

    int bind(int index, const std::string& bytes)
    {
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must live
        // until the step. It does, because `run` binds and steps in one call.
        return sqlite3_bind_text(statement_, index, bytes.data(), countOf(bytes), SQLITE_STATIC);
    }

    int bind(int index, const Value& any)
    {
        return std::visit([&](const auto& held) { return bind(index, held); }, any);
    }

    sqlite3_stmt* statement_ = nullptr;
};

// The percent sign goes first, or the signs added by the later escapes would be escaped again. So
// `50%?.db` becomes `50%25%3F.db`.
std::string toUri(const std::filesystem::path& path)
{
    std::string escaped = text::replace(path.string(), "%", "%25");
    escaped = text::replace(escaped, "?", "%3F");
    return "file:" + text::replace(escaped, "#", "%23");
}

}  // namespace

File::File(const std::string& name, int flags) : database_(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    // A failed open can still hand back a connection, so it is owned before the check throws.
    database_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, lockPatienceMs);
}

File File::openWritable(const std::filesystem::path& path)
{
    std::error_code reportedByOpening;
    std::filesystem::create_directories(path.parent_path(), reportedByOpening);

    File file(toUri(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    file.execute(setUpSql);
    return file;
}

File File::openReadOnly(const std::filesystem::path& path)
{
    return File(toUri(path) + "?immutable=1", SQLITE_OPEN_READONLY);
}

Values File::read()
{
    Values values;
    Statement rows(database_.get(), "SELECT key, value FROM prefs");
    while (rows.nextRow()) {
        if (auto value = rows.value(1))
            values.emplace(rows.string(0), std::move(*value));
    }
    return values;
}

void File::write(const Values& values, const Keys& changed)
{
    execute("BEGIN IMMEDIATE");
    // Made after BEGIN, so that a failed BEGIN rolls nothing back, and before the statements, so
    // that they are finalized by the time it runs.
    ScopeGuard rollBack(
        [this] { sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr); });

    Statement put(database_.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    Statement erase(database_.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end())
            put.run(key, found->second);
        else
            erase.run(key);
    }

    execute("COMMIT");
    rollBack.dismiss();
}

void File::execute(const char* sql)
{
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace prefs::detail
