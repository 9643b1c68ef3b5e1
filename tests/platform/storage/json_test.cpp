/*
 * Checks the JSON type in memory, by writing values, parsing text and comparing the two. Reading
 * never needs a check beforehand: text that cannot be parsed becomes null, and a value that is
 * absent, of another type or out of range gives the caller's fallback.
 */
#include "platform/storage/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Json, WritesCompactlyInTheOrderGiven)
{
    Json record = Json::object({{"version", 0}, {"items", Json::array({0.9f, "ş\"\n", true})}});
    // Setting "version" again replaces its value in its first place, and pushing to a default Json
    // turns it into an array.
    record.set("again", Json().push(Json::object())).set("version", 1);

    const std::string expected = R"({"version":1,"items":[0.9,"ş\"\n",true],"again":[{}]})";
    EXPECT_EQ(record.dump(), expected);
    EXPECT_EQ(Json::parse(expected).dump(), expected);
}

TEST(Json, NumbersSurviveTheRoundTrip)
{
    for (const float value : {0.1f, 1.0f / 3, -1234.567f, 1e-30f, std::nextafter(1.0f, 2.0f),
                              std::numeric_limits<float>::max()})
        EXPECT_EQ(Json::parse(Json(value).dump()).asFloat(), value);

    // This needs 63 bits; by way of a double, which holds 53, it would come back rounded.
    const int64_t large = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(Json::parse(Json(large).dump()).asInt64(), large);
}

TEST(Json, WhatIsMissingOrOfAnotherTypeKeepsTheFallback)
{
    const Json record =
        Json::parse(R"({"name":7,"size":"big","huge":1e30,"wide":4294967296,"far":-8e302})");
    EXPECT_EQ(record["name"].asString("none"), "none");
    EXPECT_EQ(record["name"].asFloat(), 7.0f);
    EXPECT_EQ(record["size"].asFloat(1.5f), 1.5f);
    EXPECT_EQ(record["huge"].asInt(3), 3);
    // 4294967296 is 2^32, which cut to 32 bits would read as 0 instead of the fallback.
    EXPECT_EQ(record["wide"].asInt(3), 3);
    EXPECT_EQ(record["far"].asFloat(1.5f), 1.5f);
    EXPECT_EQ(record["far"].asDouble(), -8e302);
    EXPECT_EQ(record["absent"]["deeper"].asInt(4), 4);
    EXPECT_TRUE(record["name"].items().empty());
    EXPECT_TRUE(record.has("size"));
    EXPECT_FALSE(record.has("absent"));
}

TEST(Json, BadTextReadsAsNull)
{
    for (const char* bad : {"", "{", "{\"a\":}", "[1] x", "\"\xFF\"", "1e999"})
        EXPECT_TRUE(Json::parse(bad).isNull()) << bad;
    // The brackets balance, so it is the depth alone that is refused.
    EXPECT_TRUE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')).isNull());
}

TEST(Json, AlwaysWritesValidText)
{
    EXPECT_EQ(Json::array({"a\xFF", std::nanf("")}).dump(), "[\"a\uFFFD\",null]");
}
