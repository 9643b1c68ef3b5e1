/*
 * Checks the text helpers on UTF-8 strings: counting and cutting, decoding, case, character
 * classes, splitting and parsing. Many inputs hold characters of several bytes, so code that
 * counts bytes instead of characters fails here.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, CountsAndCutsByCharacters)
{
    EXPECT_EQ(text::length("ŞİŞE ★"), 6);
    EXPECT_EQ(text::left("ŞİŞE", 2), "Şİ");
    EXPECT_EQ(text::left("ŞİŞE", 9), "ŞİŞE");
    EXPECT_EQ(text::left("ŞİŞE", -1), "");
    EXPECT_EQ(text::padLeft("Ş", 3, '.'), "..Ş");
}

TEST(Text, ReadsMalformedBytesAsReplacementCharacters)
{
    // FF can never occur in UTF-8, and C5 opens a two-byte character that the end cuts off; each
    // becomes one replacement character.
    EXPECT_EQ(text::decode("a\xFF\xC5"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(text::encode(text::decode("ñĞ✓😀")), "ñĞ✓😀");
    // D800 is half of a surrogate pair, not a character, so it cannot be encoded as it is.
    EXPECT_EQ(text::encode(char32_t{0xD800}), "\uFFFD");
}

TEST(Text, ChangesCaseByInvariantOrTurkishRules)
{
    EXPECT_EQ(text::toUpper("çiğ ışın ñ"), "ÇIĞ IŞIN Ñ");
    EXPECT_EQ(text::toUpper("çiğ ışın", text::Casing::Turkish), "ÇİĞ IŞIN");
    EXPECT_EQ(text::toLower("ÇİĞ IŞIN"), "çiğ işin");
    EXPECT_EQ(text::toLower("ÇİĞ IŞIN", text::Casing::Turkish), "çiğ ışın");
    EXPECT_TRUE(text::equalsIgnoreCase("Göl/Iron", "GÖL/iron"));
    EXPECT_FALSE(text::equalsIgnoreCase("Göl", "Gölge"));
    EXPECT_TRUE(text::containsIgnoreCase("BossName", "ssna"));
}

TEST(Text, KnowsLettersAndDigitsBeyondAscii)
{
    for (const char32_t letter : std::u32string(U"aĞıñЖ中"))
        EXPECT_TRUE(text::isLetter(letter));
    for (const char32_t other : std::u32string(U" _★²\u0307"))
        EXPECT_FALSE(text::isLetterOrDigit(other));
    EXPECT_TRUE(text::isDigit(U'7'));
}

TEST(Text, TrimsSplitsJoinsAndReplaces)
{
    EXPECT_EQ(text::trim("\u00A0 a à\t\n"), "a à");
    EXPECT_TRUE(text::isBlank(" \n"));
    EXPECT_THAT(text::split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(text::split(",a,,b,", ',', text::EmptyParts::Skip), ElementsAre("a", "b"));
    EXPECT_EQ(text::join(text::split(",a,b", ','), "; "), "; a; b");
    // What was put in is not searched again, or replacing a with aa would never end.
    EXPECT_EQ(text::replace("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(text::replace("abc", "", "x"), "abc");
    EXPECT_TRUE(text::containsAny("Z_Kosucu", {"Dev", "Kosu"}));
}

TEST(Text, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(text::parseInt(" -12 "), -12);
    EXPECT_EQ(text::parseInt("+7"), 7);
    EXPECT_EQ(text::parseFloat("1.5e2"), 150.0f);
    EXPECT_EQ(text::parseDouble("1798291234.125"), 1798291234.125);
    // The last one has only digits but does not fit an int.
    for (const char* bad : {"", "+", "+-1", "1x", "1.5", "99999999999"})
        EXPECT_FALSE(text::parseInt(bad)) << bad;
    // 1e99 is well formed but too large for a float.
    for (const char* bad : {"", "1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(text::parseFloat(bad)) << bad;
}
