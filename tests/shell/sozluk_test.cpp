#include "shell/sozluk.h"

#include "platform/core/embedded.h"
#include "platform/core/text.h"
#include "support/expected_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::set<char> placeholdersOf(std::string_view metin)
{
    std::set<char> indexes;
    for (char index = '0'; index <= '9'; ++index) {
        if (text::contains(metin, std::string{'{', index, '}'}))
            indexes.insert(index);
    }
    return indexes;
}

/// What a translation shares with its key: placeholders, line breaks and the spaces at each end.
auto shapeOf(std::string_view metin)
{
    return std::tuple(placeholdersOf(metin), std::ranges::count(metin, '\n'),
                      metin.size() - text::trimStart(metin).size(),
                      metin.size() - text::trimEnd(metin).size());
}

/// The multiplier in "x2" and the units in "3s" and "5 m" stay small among capitals.
bool isInCapitals(std::string_view metin)
{
    return std::ranges::none_of(text::decode(metin), [](char32_t harf) {
        return text::isLower(harf) &&
               std::u32string_view(U"xsnm").find(harf) == std::u32string_view::npos;
    });
}

/// The parts of a label that are looked up when it is translated again on screen.
std::vector<std::string_view> lookedUpParts(std::string_view metin)
{
    return {metin, text::trim(metin), text::trim(metin.substr(0, metin.find(':'))),
            text::trim(metin.substr(0, metin.rfind(' ')))};
}

class Translations : public testing::Test {
protected:
    const Sozluk sozluk{embedded::file("translations.tsv")};
};

}  // namespace

TEST_F(Translations, HoldEveryKeyInBothLanguages)
{
    EXPECT_GE(sozluk.Satirlar().size(), 1093u);
    for (const auto& [tr, karsilik] : sozluk.Satirlar())
        EXPECT_FALSE(karsilik.en.empty() || karsilik.es.empty()) << tr;
}

TEST_F(Translations, KeepTheShapeAndCapitalsOfTheirKeys)
{
    for (const auto& [tr, karsilik] : sozluk.Satirlar()) {
        for (const std::string& ceviri : {karsilik.en, karsilik.es}) {
            EXPECT_EQ(shapeOf(ceviri), shapeOf(tr)) << ceviri;
            EXPECT_FALSE(text::contains(ceviri, "%{")) << ceviri;
            EXPECT_TRUE(isInCapitals(ceviri) || !isInCapitals(tr)) << ceviri;
        }
    }
}

TEST_F(Translations, AreNotTranslatedASecondTime)
{
    for (const auto& [tr, karsilik] : sozluk.Satirlar()) {
        for (const std::string_view part : lookedUpParts(karsilik.en))
            EXPECT_EQ(sozluk.Ingilizce(part), part) << karsilik.en;
        for (const std::string_view part : lookedUpParts(karsilik.es))
            EXPECT_EQ(sozluk.Ispanyolca(part), part) << karsilik.es;
    }
}

TEST_F(Translations, OpenEverySpanishExclamationAndQuestion)
{
    for (const auto& [tr, karsilik] : sozluk.Satirlar()) {
        const std::u32string es = text::decode(karsilik.es);
        EXPECT_EQ(std::ranges::count(es, U'¡'), std::ranges::count(es, U'!')) << karsilik.es;
        EXPECT_EQ(std::ranges::count(es, U'¿'), std::ranges::count(es, U'?')) << karsilik.es;
    }
}

/// The jump button reads "SALTAR" in Spanish: a skip hint in the same word would read as an order
/// to jump, so a skip is an "omitir" wherever it is offered.
TEST_F(Translations, NeverWordASkipAsTheJumpInSpanish)
{
    const std::string jump = text::toLower(sozluk.Ispanyolca("ZIPLA"));
    ASSERT_EQ(jump, "saltar");
    int skips = 0;
    for (const auto& [tr, karsilik] : sozluk.Satirlar()) {
        if (!text::contains(text::toLower(karsilik.en), "skip"))
            continue;
        ++skips;
        EXPECT_FALSE(text::contains(text::toLower(karsilik.es), jump)) << karsilik.es;
    }
    EXPECT_GE(skips, 2) << "the cinematics' hint and the ending's";
}

/// Letters that neither English nor Spanish writes: a cell holding one was left in Turkish.
TEST_F(Translations, LeaveNoTurkishInTheirCells)
{
    constexpr std::u32string_view turkishOnly = U"ğĞıİşŞ";
    for (const auto& [tr, karsilik] : sozluk.Satirlar()) {
        for (const std::string& ceviri : {karsilik.en, karsilik.es}) {
            EXPECT_TRUE(std::ranges::none_of(text::decode(ceviri), [&](char32_t harf) {
                return turkishOnly.find(harf) != std::u32string_view::npos;
            })) << ceviri;
        }
    }
}

TEST(Sozluk, FallsBackFromSpanishToEnglishToTurkish)
{
    const Sozluk sozluk("# Numbers\n\nBİR\\nİKİ\tONE\\nTWO\t\nÜÇ\t\tTRES\n");
    EXPECT_EQ(sozluk.Ispanyolca("BİR\nİKİ"), "ONE\nTWO");
    EXPECT_EQ(sozluk.Ingilizce("ÜÇ"), "ÜÇ");
    EXPECT_EQ(sozluk.Ispanyolca("DÖRT"), "DÖRT");
    EXPECT_TRUE(sozluk.EsVar("ÜÇ"));
    EXPECT_FALSE(sozluk.EsVar("BİR\nİKİ"));
}

TEST(Sozluk, ReportsRepeatedAndMalformedRows)
{
    const ExpectedErrors errors;
    const Sozluk sozluk("BİR\tONE\tUNO\nBİR\tA\tUN\nİKİ\tTWO\n");
    EXPECT_EQ(errors.count(), 2);
    EXPECT_EQ(sozluk.Ingilizce("BİR"), "ONE");
}
