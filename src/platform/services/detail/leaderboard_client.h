/// The back end, spoken to through the leaderboard's routes.
#pragma once

#include "platform/services/backend.h"

#include <filesystem>
#include <memory>

namespace services {

/// Talks to the server at `url`, or to a store in `dataFolder` when `url` is empty. Each server
/// has its own account and configuration there, so that no token goes to the wrong one. The
/// client must outlive the frames that deliver its replies.
std::unique_ptr<Backend> makeLeaderboardClient(const std::filesystem::path& dataFolder,
                                               const std::string& url);

}  // namespace services
