/// Where the services keep their files.
#pragma once

#include <filesystem>

namespace services {

/// The path of a file in `folder`, which is made if need be. Empty, for "keep nothing", when
/// `folder` is.
inline std::filesystem::path fileIn(const std::filesystem::path& folder, const std::string& name)
{
    if (folder.empty())
        return {};
    std::error_code reportedOnFirstWrite;
    std::filesystem::create_directories(folder, reportedOnFirstWrite);
    return folder / name;
}

}  // namespace services
