// An act of the player that stores several things stores them in one save: killed before any of
// its writes, the game keeps all of the act or none of it, and what the act earns is on the disk
// as soon as the act is over.

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_karakter_gorev.h"
#include "endless/loot/sonsuz_meta.h"
#include "hud/magaza_ui.h"
#include "hud/reklam_damgasi.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "support/bare_run.h"
#include "support/temporary_folder.h"
#include "support/write_watch.h"

#include <gmock/gmock.h>

namespace {

/// Knows an id for every achievement and is never signed in to, so that what is unlocked waits
/// in the store.
struct OfflineGames : services::GamesService {
    void signInSilently(services::Reply<> reply) override
    {
        services::replyLater(reply, services::Failure{"NotSignedIn"});
    }
    std::string displayName() const override { return ""; }
    std::optional<std::string> findId(const std::string& name) const override { return name; }
    void reportScore(std::int64_t, const std::string&, services::Reply<> reply) override
    {
        services::replyLater(reply, services::Failure{"NotSignedIn"});
    }
    void unlock(const std::string&, services::Reply<> reply) override
    {
        services::replyLater(reply, services::Failure{"NotSignedIn"});
    }
    void setDebugLogging(bool) override {}
};

struct Act {
    const char* name;
    std::function<void()> before;  ///< Puts in the store what is there before the act.
    std::function<void()> perform;
    std::function<std::string()> state;  ///< What the act changes, read from the store.
    /// The states that a kill may leave: the first before the act, the last after it, and
    /// between them those of its parts that are acts of their own.
    std::vector<std::string> whole;
};

struct Outcome {
    std::string state;
    bool killed = false;
};

/// Performs the act in a copy of this process that is killed before its `killAt`th write, from
/// 0, and reads back what the game would find on its next start.
Outcome killedBefore(const Act& act, int killAt)
{
    const TemporaryFolder data;
    prefs::open(data.path());
    act.before();
    prefs::close();
    const write_watch::Watch watch = write_watch::run(
        data.path(),
        [&] {
            prefs::open(data.path());
            act.perform();
        },
        [&](const std::string&, const write_watch::Watch& sofar) {
            return sofar.total() == killAt;
        });
    EXPECT_FALSE(watch.timedOut);
    prefs::open(data.path());
    Outcome outcome{.state = act.state(), .killed = WIFSIGNALED(watch.status)};
    prefs::close();
    return outcome;
}

/// Kills the act before each of its writes in turn, until it runs to its end.
void expectAllOrNone(const Act& act)
{
    std::set<std::string> seen;
    Outcome outcome{.killed = true};
    for (int killAt = 0; outcome.killed && killAt < 500; ++killAt) {
        outcome = killedBefore(act, killAt);
        ASSERT_THAT(act.whole, testing::Contains(outcome.state))
            << "killed before write " << killAt;
        seen.insert(outcome.state);
    }
    EXPECT_FALSE(outcome.killed);
    EXPECT_EQ(outcome.state, act.whole.back()) << "once the act is over";
    EXPECT_EQ(seen.size(), act.whole.size()) << "a kill left each whole state";
}

std::string gold()
{
    return fmt::format("gold {}", prefs::getInt("ZIVO_Altin"));
}

const std::string waitingAchievements = "ZIVO_BekleyenBasarim";

}  // namespace

class OneSave : public BareRun {
protected:
    void SetUp() override
    {
        // Before the run, which signs in as it starts.
        services::use(std::make_unique<OfflineGames>());
        BareRun::SetUp();
    }
};

TEST_F(OneSave, AKillBeforeAnyWriteOfAnActKeepsAllOfItOrNone)
{
    // Neither the count of runs nor the time of the run opens a character meanwhile.
    destroyNow(player->get<SonsuzKarakterGorev>());
    const std::string nextMap = SonsuzHaritaVeri::Liste()[1].prefsAnahtar;
    const Act acts[] = {
        {.name = "a weapon from the campaign's shop",
         .before = [] { prefs::setInt("ZIVO_Altin", 1000); },
         .perform = [] { Object::create("Magaza")->add<MagazaUI>()->SatinAl("Twin Fang", 950); },
         .state =
             [] {
                 return fmt::format("{}, bought {}", gold(), prefs::getInt("ZIVO_Silah_Twin Fang"));
             },
         .whole = {"gold 1000, bought 0", "gold 50, bought 1"}},
        {.name = "a permanent power",
         .before = [] { prefs::setInt("ZIVO_Altin", 600); },
         .perform = [] { SonsuzMeta::SatinAl(SonsuzMeta::Gucler().front()); },
         .state =
             [] {
                 return fmt::format("{}, level {}", gold(), prefs::getInt("ZIVO_SonsuzMeta_zirh"));
             },
         .whole = {"gold 600, level 0", "gold 100, level 1"}},
        {.name = "an ad's reward",
         .before = [] {},
         .perform = [] { ReklamDamgasi::OdulVer(150); },
         .state =
             [] {
                 return fmt::format("{}, stamped {}", gold(), prefs::has("ZIVO_SonReklamZamani"));
             },
         .whole = {"gold 0, stamped false", "gold 150, stamped true"}},
        {.name = "a character",
         .before = [] {},
         .perform = [] { SonsuzKarakter::Ac("tetikci"); },
         .state =
             [] {
                 return fmt::format("open {}, waiting '{}'", prefs::getInt("ZIVO_K_TETIKCI"),
                                    prefs::getString(waitingAchievements));
             },
         .whole = {"open 0, waiting ''", "open 1, waiting 'karakter_tetikci'"}},
        {.name = "a quest done",
         .before = [] {},
         .perform = [] { SonsuzGorev::Tamamla(SonsuzGorev::Bul("gr_katliam")); },
         .state =
             [] {
                 return fmt::format("pending {}, waiting '{}'",
                                    prefs::getInt("ZIVO_GOREV_BEKLEYEN_gr_katliam"),
                                    prefs::getString(waitingAchievements));
             },
         .whole = {"pending 0, waiting ''", "pending 1, waiting 'gr_katliam'"}},
        {.name = "a quest's reward",
         .before = [] { prefs::setInt("ZIVO_GOREV_BEKLEYEN_gr_katliam", 1); },
         .perform = [] { SonsuzGorev::OdulAl(SonsuzGorev::Bul("gr_katliam")); },
         .state =
             [] {
                 return fmt::format("claimed {}, {}", prefs::getInt("ZIVO_GOREV_gr_katliam"),
                                    gold());
             },
         .whole = {"claimed 0, gold 0", "claimed 1, gold 2500"}},
        {.name = "the end of an endless run",
         .before = [] {},
         .perform =
             [this] {
                 run->Sure = 300;
                 for (int kill = 0; kill < 40; ++kill)
                     run->KillEkle();
                 run->OyuncuOldu();
             },
         .state =
             [] {
                 return fmt::format("runs {}, recorded {}, paid {}",
                                    prefs::getInt("ZIVO_KOSU_SAYISI"),
                                    prefs::has("ZIVO_SonsuzSkor"), prefs::getInt("ZIVO_Altin") > 0);
             },
         .whole = {"runs 0, recorded false, paid false", "runs 1, recorded true, paid true"}},
        {.name = "the milestones of ten and fifteen minutes",
         .before = [] {},
         .perform =
             [this] {
                 run->Sure = 15 * 60;
                 runFrames(2);
             },
         .state =
             [nextMap] {
                 return fmt::format("{}, best {}, tier {}, map {}", gold(),
                                    prefs::getInt("ZIVO_KILOMETRE"), prefs::getInt("ZIVO_KAT_ACIK"),
                                    prefs::getInt(nextMap));
             },
         .whole = {"gold 0, best 0, tier 0, map 0", "gold 400, best 1, tier 0, map 0",
                   "gold 1100, best 2, tier 1, map 1"}},
    };
    for (const Act& act : acts) {
        SCOPED_TRACE(act.name);
        expectAllOrNone(act);
    }
}
