/// Moving a stored file that cannot be read out of the way of a new one.
#pragma once

#include <filesystem>

namespace storage {

/// Moves `path`, with its write-ahead log, to a name beside it that no earlier one took, so that a
/// new file can begin there while the old one stays for whoever may mend it. Returns the new name,
/// or an empty path where it cannot.
std::filesystem::path setAside(const std::filesystem::path& path);

}  // namespace storage
