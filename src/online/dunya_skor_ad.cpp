/// The rules of nicknames. They are the server's too: it refuses a name that breaks any of them,
/// whoever sends it.
#include "online/dunya_skor.h"
#include "platform/core/text.h"
#include "platform/services/leaderboard/score_entry.h"

DunyaSkor::Hata DunyaSkor::AdKontrol(std::string_view ham, std::string& temiz)
{
    temiz = text::join(text::split(text::trim(ham), ' ', text::EmptyParts::Skip), " ");
    if (!services::hasNicknameLength(temiz))
        return "2-16 KARAKTER OLMALI";
    if (!services::hasOnlyNicknameCharacters(temiz))
        return "SADECE HARF VE RAKAM";
    if (services::hasBannedWord(temiz))
        return "BU AD KULLANILAMAZ";
    return std::nullopt;
}

std::string DunyaSkor::Sadelestir(std::string_view s)
{
    return services::foldNickname(s);
}
