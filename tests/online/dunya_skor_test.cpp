/*
 * Checks the world leaderboard's client: nickname rules, which scores are sent, and what happens
 * when the store refuses or cannot be reached. Most tests play against a store in a temporary
 * folder, which they also open directly to plant rivals and read results. A submitted score stays
 * in the prefs as pending until the store has answered, so the tests compare pending, best and
 * stored scores after a set number of frames. The last test uses a real server and separate
 * processes.
 */
#include "online/dunya_skor.h"

#include "platform/services/leaderboard/score_store.h"
#include "platform/storage/prefs.h"
#include "support/server_process.h"
#include "support/services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

using services::ScoreEntry;

namespace {

struct Listing {
    std::vector<DunyaSkor::Kayit> entries;
    int rank = 0;
    DunyaSkor::Hata error;
};

// Runs the game until the listing arrives. If none does, value() throws and the test fails there
// instead of going on with an empty list.
Listing fetch()
{
    std::optional<Listing> listing;
    DunyaSkor::Getir([&](auto... answer) { listing = Listing{answer...}; });
    runUntilReally([&] { return listing.has_value(); });
    return listing.value();
}

void submit(int kills, int tier = 1)
{
    // The counts passed here are plausible for 600, whereas 751 for 20 is turned away below.
    DunyaSkor::Gonder(kills, 5, 600, tier);
}

int pending()
{
    return prefs::getInt("ZIVO_DunyaBekleyen");
}

/// Signed in to the store on the device, which answers each call in the next frame.
class WorldScore : public testing::Test {
protected:
    WorldScore()
    {
        // Set before the first call, so that the game opens the same scores.db as the store
        // member. The fetch then waits until the sign-in is through.
        services::settings().dataFolder = folder.path();
        fetch();
    }

    // A missing row gives an empty entry, so a comparison fails instead of reading nothing.
    ScoreEntry stored() { return store.read(DunyaSkor::Uid()).value_or(ScoreEntry()); }

    // Declared before the store, whose path needs it; destroyed after it, so the database is
    // closed before its folder goes.
    TemporaryFolder folder;
    services::ScoreStore store{folder / "scores.db"};
};

/// Runs one launch of the game in a process of its own.
void launch(const std::filesystem::path& dataFolder, const std::string& url, auto play)
{
    const auto run = [&] {
        prefs::open(dataFolder);
        services::settings() = {.dataFolder = dataFolder, .serverUrl = url};
        DunyaSkor::Baslat();
        // Ends the child without destructors or exit handlers, so the next launch finds only what
        // was already written out.
        std::_Exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace

TEST(Nickname, IsTidiedAndThenCheckedForLengthCharactersAndWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  ab ", "ab"},
        {"a   b", "a b"},
        {"ÇĞİÖŞÜçğıöşüñ_1.", "ÇĞİÖŞÜçğıöşüñ_1."},
        {" a ", "2-16 KARAKTER OLMALI"},
        {"abcdefghijklmnop!", "2-16 KARAKTER OLMALI"},
        {"nazi!", "SADECE HARF VE RAKAM"},
        {"\u3164\u3164", "SADECE HARF VE RAKAM"},
        {"Ada\u115f\uffa0", "SADECE HARF VE RAKAM"},
        {"x N.4-Z_İ", "BU AD KULLANILAMAZ"},
        {"H1TL3R", "BU AD KULLANILAMAZ"},
        {"Şeref5ız", "BU AD KULLANILAMAZ"},
    };
    for (const auto& [typed, outcome] : cases) {
        std::string tidy;
        const DunyaSkor::Hata error = DunyaSkor::AdKontrol(typed, tidy);
        // The message if the name was refused, otherwise the tidied name, so one column serves
        // both.
        EXPECT_EQ(error.value_or(tidy), outcome) << typed;
    }
    EXPECT_THAT(DunyaSkor::Ad(), testing::MatchesRegex("Oyuncu[1-9][0-9]{3}"));
    // The number is drawn once and kept, not drawn anew at each call.
    EXPECT_EQ(DunyaSkor::Ad(), DunyaSkor::Ad());
}

TEST_F(WorldScore, SendsOnlyPlausibleRunsThatBeatTheBest)
{
    submit(0);
    DunyaSkor::Gonder(751, 5, 20, 1);
    DunyaSkor::Gonder(200'001, 5, 21'600, 1);
    EXPECT_EQ(pending(), 0);

    submit(100, 5);
    EXPECT_EQ(fetch().rank, 1);
    // The tier 5 that was submitted is stored as 3, the highest.
    EXPECT_EQ(stored(), (ScoreEntry{DunyaSkor::Uid(), DunyaSkor::Ad(), 100, 3}));
    EXPECT_EQ(DunyaSkor::EnIyi(), 100);
    // Equalling the best is not beating it, so nothing is left waiting.
    submit(100);
    EXPECT_EQ(pending(), 0);
}

TEST_F(WorldScore, TakesOverTheLocalRecordOnce)
{
    DunyaSkor::YereliTasi(70);
    DunyaSkor::YereliTasi(90);
    DunyaSkor::Baslat();
    runFrames(2);
    EXPECT_EQ(stored().score, 70);
}

TEST_F(WorldScore, ARefusedWriteAdoptsTheStoredScore)
{
    // Written behind the game's back: it still believes its best is below 150 and sends that.
    store.write({DunyaSkor::Uid(), "Ada", 160, 1});
    submit(150);
    runFrames(2);
    EXPECT_EQ(DunyaSkor::EnIyi(), 160);
    EXPECT_EQ(pending(), 0);
}

TEST_F(WorldScore, TheReadBackKeepsAHigherScoreSubmittedMeanwhile)
{
    store.write({DunyaSkor::Uid(), "Ada", 160, 1});
    submit(150);
    // Submitted while the write of 150 is unanswered. The read-back of 160 may clear 150 but not
    // 200, which the next fetch finds at the top.
    submit(200);
    runFrames(2);
    EXPECT_EQ(DunyaSkor::EnIyi(), 160);
    EXPECT_EQ(pending(), 200);
    EXPECT_EQ(fetch().entries.at(0).skor, 200);
}

TEST_F(WorldScore, UploadsANicknameSavedDuringTheFirstWriteOrAfterIt)
{
    submit(50);
    for (const char* name : {"During", "After"}) {
        // Preset, so that an answer that never comes fails the check below.
        DunyaSkor::Hata error = "unanswered";
        DunyaSkor::AdDegistir(name, [&](const DunyaSkor::Hata& answer) { error = answer; });
        runFrames(3);
        EXPECT_FALSE(error);
        EXPECT_EQ(stored().name, name);
        EXPECT_FALSE(prefs::has("ZIVO_TakmaAdBekliyor"));
    }
}

TEST_F(WorldScore, RanksAPlayerInTheListBelowItAndBeyondCounting)
{
    int rivals = 0;
    const auto rankAfterAdding = [&](int count, int score) {
        for (int i = 0; i < count; ++i)
            store.write({std::to_string(++rivals), "A rival with too long a name", score, 0});
        return fetch().rank;
    };
    EXPECT_EQ(rankAfterAdding(2, 101), DunyaSkor::SIRA_YOK);
    // With 100, the player stands third behind the two rivals at 101; 60 more make it 63, beyond
    // the 50 listed. Five equal scores change nothing. A thousand at 500 would make it 1063, but
    // the rank stops at 1000.
    submit(100);
    EXPECT_EQ(rankAfterAdding(0, 0), 3);
    EXPECT_EQ(rankAfterAdding(60, 101), 63);
    EXPECT_EQ(rankAfterAdding(5, 100), 63);
    EXPECT_EQ(rankAfterAdding(1000, 500), 1000);

    const Listing listing = fetch();
    EXPECT_EQ(listing.entries.size(), 50);
    // Cut to 16 characters, and the tier 0 written above is raised to 1.
    EXPECT_EQ(listing.entries[0].ad, "A rival with too");
    EXPECT_EQ(listing.entries[0].kat, 1);
}

/// Names on the board come from other players' devices: what would break or garble a line goes.
TEST_F(WorldScore, ShowsOtherPlayersNamesWithoutTheirControlCharacters)
{
    store.write({"rival", "Ev\nil\a\x1b[2J\u2028!", 300, 1});
    EXPECT_EQ(fetch().entries.at(0).ad, "Evil[2J!");
}

TEST(WorldScoreOnline, AScoreStaysPendingThroughARestartAndReachesTheOtherGame)
{
    const TemporaryFolder folder;
    // Started only to obtain a port, then killed, so the first launch calls an address where
    // nothing answers. The later server takes the same port and database.
    ServerProcess down(folder / "scores.db");
    down.kill();
    launch(folder / "ada", down.url(), [] {
        DunyaSkor::AdDegistir("Ada", [](const auto&) {});
        submit(150, 2);
        const Listing listing = fetch();
        return listing.error == "BAĞLANTI YOK" && listing.rank == -1 && pending() == 150;
    });

    const ServerProcess back(folder / "scores.db", {}, down.port());
    launch(folder / "ada", back.url(),
           [] { return runUntilReally([] { return DunyaSkor::EnIyi() == 150; }); });
    // A data folder of its own makes this launch another player, ranked below Ada's 150.
    launch(folder / "other", back.url(), [] {
        submit(90);
        const Listing listing = fetch();
        return listing.rank == 2 && listing.entries[0].ad == "Ada" && listing.entries[0].kat == 2;
    });
}
