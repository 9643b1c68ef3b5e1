/*
 * Drives the analytics log and the player profile against real files in a temporary folder and
 * compares what they leave on disk with exact text. The profile tests sign in before anything
 * else, as that is the step that reads the file and reports whether it can be used. The list of
 * files set aside belongs to the process, not to a test, so the test that counts it empties it
 * first.
 */
#include "platform/host/device.h"
#include "platform/services/detail/analytics_file.h"
#include "platform/services/detail/local_profile.h"
#include "platform/storage/set_aside.h"
#include "support/services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace services;

TEST(AnalyticsFile, WritesOrderedJsonLinesWithinItsCap)
{
    const TemporaryFolder folder;
    device::setWallClock([] { return 7.0; });
    AnalyticsFile analytics(folder / "events");
    // "z" stays ahead of "a", so parameters keep the order given, and the newline is escaped, so
    // one event remains one line.
    analytics.log("run", {{"z", 3}, {"a", 0.5}, {"text", "\"\n"}});
    EXPECT_EQ(contentsOf(folder / "events"),
              R"({"time":7,"event":"run","parameters":{"z":3,"a":0.5,"text":"\"\n"}})"
              "\n");

    for (int i = 0; i < 100; ++i)
        analytics.log("long", {{"text", std::string(10'000, 'x')}});
    EXPECT_LE(file_size(folder / "events"), AnalyticsFile::maxBytes);
    // file_size throws when the file is missing, so this also demands that the log rolled over.
    EXPECT_LE(file_size(folder / "events.old"), AnalyticsFile::maxBytes);
}

TEST(LocalProfile, KeepsTheBestScoreAndTheAchievementsAcrossLaunches)
{
    const TemporaryFolder folder;
    // A new LocalProfile on the same path stands for a launch: the second reports 250, which must
    // not replace 400.
    for (const auto& [score, achievement] : {std::pair(400, "first"), std::pair(250, "second")}) {
        LocalProfile profile(folder / "profile");
        ASSERT_TRUE(ask(profile, &GamesService::signInSilently));
        EXPECT_TRUE(ask(profile, &GamesService::reportScore, score, "board"));
        EXPECT_TRUE(ask(profile, &GamesService::unlock, achievement));
    }
    EXPECT_EQ(contentsOf(folder / "profile"),
              R"({"name":"","bestScores":{"board":400},"achievements":["first","second"]})");

    LocalProfile unwritable(folder / "missing/profile");
    EXPECT_FALSE(ask(unwritable, &GamesService::signInSilently));
}

/// An unreadable profile keeps the player's best score for whoever mends it: it is set aside, and
/// the player told, not overwritten with an empty one.
TEST(LocalProfile, AnUnreadableProfileIsSetAsideNotOverwritten)
{
    const TemporaryFolder folder;
    const std::string damaged = R"({"name":"","bestScores":{"board":400},"achievem)";
    std::ofstream(folder / "profile.json") << damaged;
    // Takes what earlier tests left, so that the count of one below is this profile's alone.
    storage::takeSetAsideFiles();

    LocalProfile profile(folder / "profile.json");
    ASSERT_TRUE(ask(profile, &GamesService::signInSilently));
    EXPECT_EQ(contentsOf(folder / "profile.json.unreadable"), damaged);
    const std::vector<storage::SetAsideFile> told = storage::takeSetAsideFiles();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].to, folder / "profile.json.unreadable");
    EXPECT_EQ(contentsOf(folder / "profile.json"),
              R"({"name":"","bestScores":{},"achievements":[]})");
}
