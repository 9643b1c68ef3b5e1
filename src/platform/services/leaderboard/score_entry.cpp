#include "platform/services/leaderboard/score_entry.h"

#include "platform/core/text.h"

#include <algorithm>

namespace services {

bool hasNicknameLength(std::string_view name)
{
    const int length = text::length(name);
    return length >= ScoreEntry::minNameLength && length <= ScoreEntry::maxNameLength;
}

bool hasOnlyNicknameCharacters(std::string_view name)
{
    constexpr std::u32string_view separators = U" -._";
    return std::ranges::all_of(text::decode(name), [&](char32_t character) {
        return text::isLetterOrDigit(character) || separators.find(character) != separators.npos;
    });
}

}  // namespace services
