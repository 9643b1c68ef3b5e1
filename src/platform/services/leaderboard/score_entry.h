/// One player's line on the leaderboard, and the limits that the server holds it to.
#pragma once

#include <array>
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

/// The words that no nickname may hold, in the folded form of `foldNickname`. They are matched as
/// parts of a folded name, so a stem catches every word that contains it. The game checks a name
/// before it sends one, and the server checks it again, both with this list.
inline constexpr std::array<std::string_view, 27> bannedNicknameParts = {
    "amcik",    "kaltak", "aminakoy", "orospu",   "oruspu", "siktir", "sikik",
    "sikis",    "yarrak", "gotveren", "pezevenk", "kahpe",  "ibne",   "yavsak",
    "serefsiz", "pust",   "fuck",     "shit",     "bitch",  "cunt",   "pussy",
    "porn",     "whore",  "nigg",     "faggot",   "hitler", "nazi",
};

bool hasNicknameLength(std::string_view name);
/// Letters and digits of any script, blank, "-", "." and "_".
bool hasOnlyNicknameCharacters(std::string_view name);
/// No blank at either end and none beside another: the game sends a name tidied so, and a name of
/// blanks alone, or one that looks the same as another but for its blanks, is refused.
bool hasTidyBlanks(std::string_view name);
/// Undoes the disguises of a banned word: case, separators, digits and Turkish letters.
std::string foldNickname(std::string_view name);
/// Whether the folded name holds any of `bannedNicknameParts`.
bool hasBannedWord(std::string_view name);

}  // namespace services
