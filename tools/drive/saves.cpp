/*
 * Copies the game's data folder out as a save and copies a save back in. Both directions go
 * through copyFiles, which takes the regular files at the top of a folder but nothing from the
 * folders beneath it. The state text travels apart from them: keep writes it after its copy, and
 * restore reads it after its own.
 */
#include "tools/drive/saves.h"

#include "tools/drive/arguments.h"

#include <fstream>
#include <sstream>

namespace saves {
namespace fs = std::filesystem;
namespace {

/// Beside the game's own files, and never copied among them.
constexpr const char* stateFile = "state.json";

/// The index beside a database with a write-ahead log, which belongs to the running process.
bool isSharedIndex(const fs::path& file)
{
    return file.string().ends_with("-shm");
}

// A missing folder, or a path that is not a folder, counts as empty too.
bool isEmpty(const fs::path& folder)
{
    std::error_code error;
    return !fs::is_directory(folder, error) || fs::is_empty(folder, error);
}

void copyFiles(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || isSharedIndex(file) || file.filename() == stateFile)
            continue;
        fs::copy_file(file, to / file.filename(), fs::copy_options::overwrite_existing, error);
        if (error)
            failCommand("cannot copy {} to {}: {}", file.string(), to.string(), error.message());
    }
    if (error)
        failCommand("cannot read {}: {}", from.string(), error.message());
}

}  // namespace

void keep(const fs::path& data, const fs::path& folder, std::string_view state)
{
    // Tested before the old save is removed, so that a keep with nothing to copy leaves that save
    // as it was.
    if (isEmpty(data))
        failCommand("the game has saved nothing in {} yet", data.string());
    std::error_code error;
    // Files from an earlier save would otherwise linger among the new ones.
    fs::remove_all(folder, error);
    if (error)
        failCommand("cannot empty {}: {}", folder.string(), error.message());
    copyFiles(data, folder);
    std::ofstream(folder / stateFile) << state << '\n';
}

std::string restore(const fs::path& folder, const fs::path& data)
{
    if (isEmpty(folder))
        failCommand("there is no save in {}: run the script that keeps it first",
                    fs::absolute(folder).string());
    copyFiles(folder, data);
    std::ostringstream state;
    state << std::ifstream(folder / stateFile).rdbuf();
    return state.str();
}

}  // namespace saves
