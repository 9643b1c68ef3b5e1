/// Nicknames: a name that the game accepts is one the server accepts too, and checking the
/// cleaned name again changes nothing.
#include "fuzz/check.h"
#include "online/dunya_skor.h"
#include "platform/core/text.h"
#include "platform/services/leaderboard/score_entry.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    std::string cleaned;
    const DunyaSkor::Hata error = DunyaSkor::AdKontrol(typed, cleaned);
    DunyaSkor::Sadelestir(typed);
    if (error)
        return 0;

    check(text::encode(text::decode(cleaned)) == cleaned, "an accepted name is well-formed text");
    check(services::hasNicknameLength(cleaned) && services::hasOnlyNicknameCharacters(cleaned) &&
              services::hasTidyBlanks(cleaned) && !services::hasBannedWord(cleaned),
          "the server takes a name that the game accepts");
    std::string twice;
    check(!DunyaSkor::AdKontrol(cleaned, twice), "an accepted name passes again");
    check(twice == cleaned, "cleaning a clean name leaves it alone");
    return 0;
}
