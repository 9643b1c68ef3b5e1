/*
 * Renames an unreadable file to the first free name beside it, and records the move in a list
 * behind a mutex until `takeSetAsideFiles` empties it.
 */
#include "platform/storage/set_aside.h"

#include <fmt/format.h>

#include <mutex>

namespace storage {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& path)
{
    std::error_code unknown;
    return fs::exists(path, unknown);
}

struct Untold {
    std::mutex mutex;
    std::vector<SetAsideFile> files;
};

Untold& untold()
{
    static Untold files;
    return files;
}

}  // namespace

fs::path setAside(const fs::path& path)
{
    std::string aside = path.string() + ".unreadable";
    for (int number = 2; isThere(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path.string(), number);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        return {};
    // SQLite looks for the log under the database's name plus `-wal`, so it has to follow the
    // rename. A failure is ignored, since there may be no log.
    fs::rename(path.string() + "-wal", aside + "-wal", error);
    const std::lock_guard lock(untold().mutex);
    untold().files.push_back({path, aside});
    return aside;
}

std::vector<SetAsideFile> takeSetAsideFiles()
{
    const std::lock_guard lock(untold().mutex);
    return std::exchange(untold().files, {});
}

}  // namespace storage
