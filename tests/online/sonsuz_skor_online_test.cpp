/*
 * Checks the link to the platform's games profile: sign-in, best score, achievements and the
 * explanation of a failed sign-in. A scripted service notes what it receives and answers later
 * with the outcome set at the time of the call. What cannot be delivered waits in the prefs, so
 * the tests look at both the service's list and the stored keys. The last test uses the default
 * service on the device.
 */
#include "online/sonsuz_skor_online.h"

#include "online/giris_tanisi.h"
#include "online/sonsuz_basarim.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"
#include "support/services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

using services::Reply;
using testing::ElementsAre;

namespace {

struct ScriptedGames : services::GamesService {
    void signInSilently(Reply<> reply) override { services::replyLater(reply, outcome); }
    std::string displayName() const override { return "Şükrü Çağlayangil"; }
    void setDebugLogging(bool) override {}

    std::optional<std::string> findId(const std::string& name) const override
    {
        // Names ending in "unknown" have no id, like achievements that the platform does not list.
        return name.ends_with("unknown") ? std::nullopt : std::optional(name);
    }

    void reportScore(std::int64_t score, const std::string&, Reply<> reply) override
    {
        // Scores and achievements go into one list, which therefore also shows their order.
        unlock(std::to_string(score), reply);
    }

    void unlock(const std::string& id, Reply<> reply) override
    {
        received.push_back(id);
        // The outcome is taken now, not when the reply arrives, so a test can let one call fail
        // and the next succeed before any frame runs.
        services::replyLater(reply, outcome);
    }

    services::Result<> outcome;
    std::vector<std::string> received;
};

class GamesProfile : public testing::Test {
protected:
    // The services take ownership; the raw pointer is kept only to script and inspect the object.
    GamesProfile() { services::use(std::unique_ptr<services::GamesService>(games)); }

    ScriptedGames* games = new ScriptedGames;
};

}  // namespace

TEST_F(GamesProfile, SendsWhatWaitedOnceSignedIn)
{
    prefs::setString("ZIVO_BekleyenBasarim", "old||unknown|");
    // Of these only 9300 is sent: 9301 is too many for 600 seconds, and the lower ones are covered
    // by the best. No test line calls Baslat, so these calls have to start the sign-in themselves.
    for (const int kills : {120, 9300, 9301, 250})
        SonsuzSkorOnline::SkorGonder(kills, 5, 600);
    for (const char* key : {"quest", "quest", "", "also_unknown"})
        SonsuzBasarim::Ac(key);
    EXPECT_EQ(SonsuzSkorOnline::OyuncuAdi(), Dil::T("SEN"));

    runFrames(2);
    EXPECT_THAT(games->received, ElementsAre("9300", "achievement_old", "achievement_quest"));
    EXPECT_FALSE(prefs::has("ZIVO_BekleyenOnlineSkor"));
    // The stored key without an id goes on waiting; the new one, also_unknown, is not stored.
    EXPECT_EQ(prefs::getString("ZIVO_BekleyenBasarim"), "unknown");
    // Cut to 14 characters, counted as letters and not as bytes.
    EXPECT_EQ(SonsuzSkorOnline::OyuncuAdi(), "Şükrü Çağlayan");
}

TEST_F(GamesProfile, KeepsFailedReportsPendingPastALowerSuccess)
{
    SonsuzSkorOnline::Baslat();
    runFrames();
    games->outcome = services::Failure{"Offline"};
    SonsuzSkorOnline::SkorGonder(400, 5, 600);
    SonsuzBasarim::Ac("quest");
    games->outcome = {};
    SonsuzSkorOnline::SkorGonder(250, 5, 600);
    runFrames();
    // The success of 250 must not clear the 400 that failed before it.
    EXPECT_EQ(prefs::getInt("ZIVO_BekleyenOnlineSkor"), 400);
    EXPECT_EQ(prefs::getString("ZIVO_BekleyenBasarim"), "quest");
}

TEST_F(GamesProfile, ExplainsAFailedSignInWithItsMostTellingLogLine)
{
    games->outcome = services::Failure{"Canceled"};
    SonsuzSkorOnline::Baslat();
    // Logged between the request and its reply. The line with a status code wins over the later,
    // vaguer one and is shown without its tag and "ERROR: ".
    logInfo("{}ERROR: StatusCode 4", services::GamesService::logTag);
    logInfo("SignIn failed");
    runFrames();
    EXPECT_TRUE(SonsuzSkorOnline::GirisDenendi());
    EXPECT_FALSE(SonsuzSkorOnline::OturumAcik());
    EXPECT_EQ(SonsuzSkorOnline::SonDurum(), "SILENT SIGN-IN: Canceled\nStatusCode 4");
}

TEST(SignInDiagnosis, FallsBackOnTheLastThreeRelevantLines)
{
    GirisTanisi diagnosis;
    // Four lines concern the sign-in, so a is pushed out; the failed load is not relevant and
    // takes no place.
    for (const char* line : {"SignIn a", "SignIn b", "SignIn c", "a load failed", "SignIn d"})
        diagnosis.Dinle(LogLevel::Info, line);
    EXPECT_THAT(diagnosis.HataDetay("X"), testing::MatchesRegex("X(\n..:..:.. SignIn [bcd]){3}"));
}

TEST(GamesProfileByDefault, KeepsTheBestScoreButHasNoAchievementToUnlock)
{
    const TemporaryFolder folder;
    services::settings().dataFolder = folder.path();
    std::vector<std::string> notes;
    // Declared after the notes it writes to, so it stops listening before they are destroyed.
    const LogListener listening([&](LogLevel, std::string_view line) {
        if (line.starts_with("[Basarim] "))
            notes.emplace_back(line);
    });
    SonsuzSkorOnline::Baslat();
    runFrames();
    SonsuzSkorOnline::SkorGonder(120, 5, 600);
    for (const char* key : {"quest", "quest", "karakter_ninja"})
        SonsuzBasarim::Ac(key);
    runFrames();

    // The second request for quest leaves no second note.
    EXPECT_THAT(notes,
                ElementsAre(testing::StartsWith("[Basarim] achievement_quest yok - "),
                            testing::StartsWith("[Basarim] achievement_karakter_ninja yok")));
    EXPECT_FALSE(prefs::has("ZIVO_BekleyenBasarim"));
    EXPECT_EQ(contentsOf(folder / "profile.json"),
              R"({"name":"","bestScores":{"high_score":120},"achievements":[]})");
}
