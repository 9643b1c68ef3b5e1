/// The player's preferences and progress: typed values by key. They live in memory, so reading
/// every frame is cheap, and reach the disk on `save`. Main thread only.
///
/// A key holds one value of one type; reading it as another type gives the fallback.
#pragma once

#include "platform/core/event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace prefs {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
/// A flag is an integer: 1 is written for true, and anything but 0 reads as true.
bool getBool(std::string_view key, bool fallback = false);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void setBool(std::string_view key, bool value);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();

/// Writes what changed in one transaction, so a kill at any moment leaves the old state or the
/// new. Cheap enough for a slider's every step. If the disk is full or read-only it logs a warning
/// and returns false, and the next call tries again. Before `open` it does nothing, successfully.
/// While a `Batch` lives it only notes that a save is wanted, and returns true.
bool save();

/// Gathers the saves of one act into one: while a batch lives `save` writes nothing, and when the
/// last batch ends, the changes are written in one transaction if any save was asked for. So a
/// kill never keeps a part of the act without the rest, as it could between two saves in a row.
/// `open` and `close` still save at once.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

/// Replaces the values in memory with those stored in `directory`, which is made if need be, and
/// saves there from now on. An unreadable file is moved aside with a warning, never overwritten.
void open(const std::filesystem::path& directory);

/// Saves, lets go of the file and empties the memory.
void close();

/// Raised once `open` or `close` has put other values in memory, so that whatever keeps a copy of
/// a stored value reads it again instead of carrying the old store's into the new one.
inline Event<> replaced;

}  // namespace prefs
