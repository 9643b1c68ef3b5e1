/*
 * Checks number formatting by pattern and by culture, and the filling of numbered placeholders.
 * The pattern cases sit in one table, while the culture test changes the current culture that
 * later calls read and so has to put it back.
 */
#include "platform/core/number_format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberFormat, FollowsThePattern)
{
    // Ties round away from zero, so -2.5 gives -3, and a negative that rounds to zero loses its
    // sign. 1.15f is stored just below 1.15 and still gives 1.2.
    const struct {
        text::Number value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {2.0f, "0.#", "2"},
        {1.25f, "0.#", "1.3"},
        {1.15f, "0.0", "1.2"},
        {9.996f, "0.##", "10"},
        {0.05f, "0.0", "0.1"},
        {0.004f, "0.00", "0.00"},
        {-0.04f, "0.0", "0.0"},
        {-2.5f, "0", "-3"},
        {7, "00", "07"},
        {123, "00", "123"},
        {0, "0.#", "0"},
        {42, "D4", "0042"},
        {3.14159f, "F1", "3.1"},
        {3, "F", "3.00"},
        {999, "N0", "999"},
        {999999.5, "N0", "1,000,000"},
        {-123456, "N1", "-123,456.0"},
        {0.14f * 100, "", "14"},
        {0.00125f, "", "0.00125"},
        {1798291234.125, "", "1798291234.125"},
        {std::numeric_limits<int>::min(), "", "-2147483648"},
        {std::numeric_limits<float>::infinity(), "0.0", "inf"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(text::number(value, pattern), expected) << value.value << " as " << pattern;
}

TEST(NumberFormat, UsesTheNamedCultureOrElseTheCurrentOne)
{
    culture::setCurrent(culture::spanish);
    EXPECT_EQ(text::number(12345.6f, "N1"), "12.345,6");
    EXPECT_EQ(text::format("x{0}", 1.5f), "x1,5");
    EXPECT_EQ(text::number(12345.6f, "N1", culture::english), "12,345.6");
    // Restored so that tests run afterwards in this process format with the invariant culture.
    culture::setCurrent(culture::invariant);
}

TEST(NumberFormat, FillsPlaceholdersInAnyOrder)
{
    EXPECT_EQ(text::format("{1} {0} {1}", "a", std::string("ğ")), "ğ a ğ");
    EXPECT_EQ(text::format("{0:00}:{1:00}", 3, size_t{9}), "03:09");
    EXPECT_EQ(text::format("{{{0}}}", 1), "{1}");
    // Text put in for a placeholder is not searched for placeholders again.
    EXPECT_EQ(text::format("{0}", "{0}"), "{0}");
}

TEST(NumberFormat, LeavesWhatItCannotFill)
{
    // Only argument 0 is given, so index 1 is out of range and stays as written, like the
    // malformed ones.
    EXPECT_EQ(text::format("{1} {x} {-1} {} {0", 5), "{1} {x} {-1} {} {0");
    EXPECT_EQ(text::format("{0}"), "{0}");
}
