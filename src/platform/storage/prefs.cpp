/*
 * Serves typed values from a map in memory and carries the changes to a database file. Setters and
 * removals alter the map and note the key in `unsaved`; `write` then hands both to the file and
 * clears the notes only on success, so the next save repeats a failed one. Opening and closing
 * first write the old store, then replace it whole, and raise `replaced` last. Batches are counted
 * outside the store and postpone what `save` does.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/utility.h"
#include "platform/storage/detail/prefs_file.h"
#include "platform/storage/set_aside.h"

#include <optional>

namespace prefs {
namespace {

namespace fs = std::filesystem;
using detail::File;
using detail::FileError;

constexpr const char* fileName = "prefs.db";

// A key in `unsaved` that `values` no longer holds stands for a row to delete.
struct Store {
    detail::Values values;
    detail::Keys unsaved;
    fs::path path;             ///< Empty while there is no folder to save to.
    std::optional<File> file;  ///< Missing when opening failed; each save tries again.
    bool mayWrite = true;      ///< False to protect a file that could be neither read nor moved.
    bool failureReported = false;
};

Store& store()
{
    return immortal<Store>();
}

/// The batches alive, which outlast a change of store.
struct Hold {
    int batches = 0;
    bool saveWanted = false;
};

Hold& hold()
{
    return immortal<Hold>();
}

// Null both for a missing key and for one of another type, so the getters need only one test. The
// pointer leads into the map and must not be kept past a change to that key.
template <class T>
const T* find(std::string_view key)
{
    const auto found = store().values.find(key);
    return found != store().values.end() ? std::get_if<T>(&found->second) : nullptr;
}

template <class Stored, class Given>
void set(std::string_view key, Given value)
{
    // An equal value of the same type is not noted, so it gives a save nothing to write. An int 1
    // over a float 1 is a change, since `find` sees no int there.
    if (const Stored* old = find<Stored>(key); old && *old == value)
        return;
    store().values.insert_or_assign(std::string(key), Stored(value));
    store().unsaved.emplace(key);
}

bool isThere(const fs::path& path)
{
    std::error_code unknown;
    return fs::exists(path, unknown);
}

/// Reading must work on a full or read-only disk too, where opening for writing does not.
void load()
{
    Store& state = store();
    try {
        File file = File::openWritable(state.path);
        state.values = file.read();
        state.file = std::move(file);
    } catch (const FileError& error) {
        if (error.cause != FileError::Cause::Disk)
            throw;
        if (isThere(state.path))
            state.values = File::openReadOnly(state.path).read();
    }
}

void startAfresh(const FileError& error)
{
    Store& state = store();
    const bool isLocked = error.cause == FileError::Cause::Locked;
    // An empty path stands for a file left in place, be it locked or impossible to move, and
    // `mayWrite` follows from it. The connection that `load` opened is closed by now, so it does
    // not hold the file.
    const fs::path aside = isLocked ? fs::path() : storage::setAside(state.path);
    state.mayWrite = !aside.empty();
    logWarning("The saved data in {} cannot be read ({}). {}", state.path.string(), error.what(),
               state.mayWrite ? "It was moved to " + aside.string() + " and the game starts afresh."
                              : "It is left as it is, and nothing will be saved.");
}

bool write()
{
    Store& state = store();
    if (state.path.empty() || state.unsaved.empty())
        return true;
    if (!state.mayWrite)
        return false;

    try {
        if (!state.file)
            state.file = File::openWritable(state.path);
        state.file->write(state.values, state.unsaved);
    } catch (const FileError& error) {
        // Warns once for a run of failures, however often `save` is called; the next success arms
        // the warning again.
        if (!std::exchange(state.failureReported, true))
            logWarning("Cannot save to {}: {}.", state.path.string(), error.what());
        return false;
    }
    state.unsaved.clear();
    state.failureReported = false;
    return true;
}

}  // namespace

int getInt(std::string_view key, int fallback)
{
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback)
{
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback)
{
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool getBool(std::string_view key, bool fallback)
{
    return getInt(key, fallback ? 1 : 0) != 0;
}

void setInt(std::string_view key, int value)
{
    set<int>(key, value);
}

void setFloat(std::string_view key, float value)
{
    set<float>(key, value);
}

void setString(std::string_view key, std::string_view value)
{
    set<std::string>(key, value);
}

void setBool(std::string_view key, bool value)
{
    setInt(key, value ? 1 : 0);
}

bool has(std::string_view key)
{
    return store().values.contains(key);
}

void remove(std::string_view key)
{
    if (const auto found = store().values.find(key); found != store().values.end()) {
        // Noted before the erase, as `key` may be a view of the very entry that goes.
        store().unsaved.emplace(key);
        store().values.erase(found);
    }
}

void removeAll()
{
    for (const auto& [key, value] : store().values)
        store().unsaved.insert(key);
    store().values.clear();
}

bool save()
{
    if (hold().batches > 0) {
        hold().saveWanted = true;
        return true;
    }
    return write();
}

Batch::Batch()
{
    ++hold().batches;
}

Batch::~Batch()
{
    // With batches nested, only the last to end gets past the count, so the wish to save outlives
    // the inner ones.
    if (--hold().batches == 0 && std::exchange(hold().saveWanted, false))
        write();
}

void open(const fs::path& directory)
{
    write();
    // A fresh store also closes the old file and lifts the write protection, which belonged to the
    // old path.
    store() = {};
    store().path = directory / fileName;
    try {
        load();
    } catch (const FileError& error) {
        startAfresh(error);
    }
    replaced.raise();
}

void close()
{
    write();
    store() = {};
    replaced.raise();
}

}  // namespace prefs
