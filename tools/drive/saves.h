/// Saves that one script keeps for the next: a copy of the data folder as the game last wrote it,
/// so that a campaign split into scripts is played from what each script really left on the disk.
#pragma once

#include <filesystem>
#include <string>

namespace saves {

/// Replaces `folder` with a copy of the files in `data`, as they stand on the disk: what a kill
/// of the game at this moment would leave. The database's shared index is left out, as its owner
/// rebuilds it. `state`, the game's state as a script sees it, is written beside them.
void keep(const std::filesystem::path& data, const std::filesystem::path& folder,
          std::string_view state);

/// Copies the files that `keep` left in `folder` into `data`, and gives the state written with
/// them. Fails, naming the folder, when there is no save there.
std::string restore(const std::filesystem::path& folder, const std::filesystem::path& data);

}  // namespace saves
