/// The SQLite file behind the preferences.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace prefs::detail {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

struct FileError : std::runtime_error {
    enum class Cause {
        Damaged,  ///< The contents are not ours, or are broken.
        Locked,   ///< Another process holds the file.
        Disk,     ///< Full, read-only, forbidden or failing.
    };

    FileError(Cause why, const char* message) : std::runtime_error(message), cause(why) {}

    Cause cause;
};

/// Every operation throws `FileError` when it fails.
class File {
public:
    /// Opens a file for reading and writing, and makes it if there is none.
    static File openWritable(const std::filesystem::path& path);
    /// Opens a file without writing a byte, not even a lock or a journal beside it.
    static File openReadOnly(const std::filesystem::path& path);

    Values read();
    /// Makes the file agree with `values` on the `changed` keys: on all of them or on none.
    void write(const Values& values, const Keys& changed);

private:
    File(const std::string& name, int flags);

    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace prefs::detail
