/*
 * Checks nicknames for length, characters, blanks and banned words. Each check stands alone; only
 * the ban check folds the name first, while the others take it as typed.
 */
#include "platform/services/leaderboard/score_entry.h"

#include "platform/core/text.h"

#include <algorithm>

namespace services {
namespace {

// Holds the combining dot above too, so an "i" followed by a separate dot folds to a plain "i".
constexpr std::u32string_view dropped = U" -._\u0307";

struct Folding {
    std::u32string_view disguises;
    char32_t letter;
};

constexpr Folding foldings[] = {
    {U"0ö", U'o'}, {U"1ı", U'i'}, {U"3", U'e'}, {U"4", U'a'},
    {U"5ş", U's'}, {U"ç", U'c'},  {U"ğ", U'g'}, {U"ü", U'u'},
};

char32_t fold(char32_t character)
{
    for (const auto& [disguises, letter] : foldings) {
        if (disguises.find(character) != disguises.npos)
            return letter;
    }
    return character;
}

}  // namespace

bool hasNicknameLength(std::string_view name)
{
    const int length = text::length(name);
    return length >= ScoreEntry::minNameLength && length <= ScoreEntry::maxNameLength;
}

bool hasOnlyNicknameCharacters(std::string_view name)
{
    constexpr std::u32string_view separators = U" -._";
    return std::ranges::all_of(text::decode(name), [&](char32_t character) {
        // A character can count as a letter and still show nothing, so being a letter is not
        // enough.
        return (text::isLetterOrDigit(character) && !text::isInvisible(character)) ||
               separators.find(character) != separators.npos;
    });
}

bool hasTidyBlanks(std::string_view name)
{
    return !name.starts_with(' ') && !name.ends_with(' ') && name.find("  ") == name.npos;
}

std::string foldNickname(std::string_view name)
{
    std::u32string folded;
    // Lower case comes first because the table holds small letters only: "H1t-L3r" becomes
    // "h1t-l3r", loses its dash and ends as "hitler".
    for (const char32_t character : text::decode(text::toLower(name))) {
        if (dropped.find(character) == dropped.npos)
            folded += fold(character);
    }
    return text::encode(folded);
}

bool hasBannedWord(std::string_view name)
{
    return text::containsAny(foldNickname(name), bannedNicknameParts);
}

}  // namespace services
