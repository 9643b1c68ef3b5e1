/// The rules of nicknames.
#include "online/dunya_skor.h"
#include "platform/core/text.h"
#include "platform/services/leaderboard/score_entry.h"

namespace {

/// Matched as parts of the folded name, so a stem catches every word that contains it.
constexpr std::array<std::string_view, 27> YASAK = {
    "amcik",    "kaltak", "aminakoy", "orospu",   "oruspu", "siktir", "sikik",
    "sikis",    "yarrak", "gotveren", "pezevenk", "kahpe",  "ibne",   "yavsak",
    "serefsiz", "pust",   "fuck",     "shit",     "bitch",  "cunt",   "pussy",
    "porn",     "whore",  "nigg",     "faggot",   "hitler", "nazi",
};

constexpr std::u32string_view ATILANLAR = U" -._\u0307";

struct Katlama {
    std::u32string_view kiliklar;
    char32_t harf;
};

constexpr Katlama KATLAMALAR[] = {
    {U"0ö", U'o'}, {U"1ı", U'i'}, {U"3", U'e'}, {U"4", U'a'},
    {U"5ş", U's'}, {U"ç", U'c'},  {U"ğ", U'g'}, {U"ü", U'u'},
};

char32_t Katla(char32_t karakter)
{
    for (const auto& [kiliklar, harf] : KATLAMALAR) {
        if (kiliklar.find(karakter) != kiliklar.npos)
            return harf;
    }
    return karakter;
}

}  // namespace

DunyaSkor::Hata DunyaSkor::AdKontrol(std::string_view ham, std::string& temiz)
{
    temiz = text::join(text::split(text::trim(ham), ' ', text::EmptyParts::Skip), " ");
    if (!services::hasNicknameLength(temiz))
        return "2-16 KARAKTER OLMALI";
    if (!services::hasOnlyNicknameCharacters(temiz))
        return "SADECE HARF VE RAKAM";
    if (text::containsAny(Sadelestir(temiz), YASAK))
        return "BU AD KULLANILAMAZ";
    return std::nullopt;
}

std::string DunyaSkor::Sadelestir(std::string_view s)
{
    std::u32string sade;
    for (const char32_t karakter : text::decode(text::toLower(s))) {
        if (ATILANLAR.find(karakter) == ATILANLAR.npos)
            sade += Katla(karakter);
    }
    return text::encode(sade);
}
