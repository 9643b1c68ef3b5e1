#include "platform/storage/set_aside.h"

#include <fmt/format.h>

namespace storage {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& path)
{
    std::error_code unknown;
    return fs::exists(path, unknown);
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
    fs::rename(path.string() + "-wal", aside + "-wal", error);
    return aside;
}

}  // namespace storage
