/// Moving a stored file that cannot be read out of the way of a new one.
#pragma once

#include <filesystem>
#include <vector>

namespace storage {

/// Moves `path`, with its write-ahead log, to a name beside it that no earlier one took, so that a
/// new file can begin there while the old one stays for whoever may mend it. Returns the new name,
/// or an empty path where it cannot.
std::filesystem::path setAside(const std::filesystem::path& path);

/// A file that was set aside, and where it went.
struct SetAsideFile {
    std::filesystem::path from;
    std::filesystem::path to;
};

/// The files set aside since the last call, in order, so that the player can be told. Safe from
/// any thread.
std::vector<SetAsideFile> takeSetAsideFiles();

}  // namespace storage
