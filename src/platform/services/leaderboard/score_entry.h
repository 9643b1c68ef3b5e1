/// One player's line on the leaderboard, and the limits that the server holds it to.
#pragma once

#include <string>
#include <string_view>

namespace services {

struct ScoreEntry {
    static constexpr int maxScore = 200'000;
    static constexpr int maxTier = 3;
    static constexpr int minNameLength = 2;  ///< In characters.
    static constexpr int maxNameLength = 16;

    std::string user;
    std::string name;
    int score = 0;
    int tier = 1;

    bool operator==(const ScoreEntry&) const = default;
};

bool hasNicknameLength(std::string_view name);
/// Letters and digits of any script, blank, "-", "." and "_".
bool hasOnlyNicknameCharacters(std::string_view name);

}  // namespace services
