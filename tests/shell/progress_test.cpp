/*
 * Checks the gold balance and level progress against the preference store that holds them both.
 * Some tests write raw keys and read them through Altin or ProgressManager; others go the opposite
 * way. The disk tests copy the live folder while its store is still open, then open the copy, so
 * that only what was already written out is found.
 */
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"
#include "shell/progress_manager.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

using namespace ProgressManager;

TEST(Wallet, SpendsOnlyWhatItHasAndAnnouncesEachChange)
{
    std::vector<int> heard;
    Altin::Degisti.subscribe(Object::create("Label"), [&](int gold) { heard.push_back(gold); });
    Altin::Ekle(40);
    // Adding nothing and the refused spend below announce nothing, so the listener hears just 40
    // and then 0.
    Altin::Ekle(0);
    EXPECT_FALSE(Altin::Harca(50));
    EXPECT_TRUE(Altin::Harca(40));
    EXPECT_THAT(heard, testing::ElementsAre(40, 0));
}

TEST(Wallet, NeitherGoesNegativeNorWrapsRound)
{
    constexpr int most = std::numeric_limits<int>::max();
    prefs::setInt("ZIVO_Altin", -7);
    EXPECT_EQ(Altin::Miktar(), 0);
    Altin::Ekle(most);
    // The balance is already the largest int, so a plain sum would overflow; it has to stay at the
    // limit.
    Altin::Ekle(5);
    EXPECT_EQ(Altin::Miktar(), most);
}

// A balance set before it was ever read is the store's too: it is forgotten with the store, even
// where no earlier reading left anything listening for that.
TEST(Wallet, ABalanceSetBeforeItIsReadGoesWithItsStore)
{
    // Drops listeners that earlier readings in this process may have left, so the write below has
    // to arrange its own forgetting.
    prefs::replaced.clear();
    Altin::SetMiktar(4000);
    prefs::close();
    EXPECT_EQ(Altin::Miktar(), 0);
}

// Only a balance already read is known to equal a new one: before that, every write is a change.
TEST(Wallet, AWriteBeforeTheFirstReadingIsAnnouncedEvenAtTheStoredAmount)
{
    prefs::setInt("ZIVO_Altin", 30);
    std::vector<int> heard;
    Altin::Degisti.subscribe(Object::create("Label"), [&](int gold) { heard.push_back(gold); });
    Altin::SetMiktar(30);
    Altin::SetMiktar(30);
    EXPECT_THAT(heard, testing::ElementsAre(30));
    EXPECT_EQ(Altin::Miktar(), 30);
}

TEST(Wallet, ARewardReachesTheDiskWhenTheGameLosesFocus)
{
    const TemporaryFolder live;
    const TemporaryFolder afterACrash;
    prefs::open(live.path());
    Altin::Kur();
    Altin::Ekle(30);
    frame::notifyFocus(false);

    std::filesystem::copy(live.path(), afterACrash.path());
    prefs::open(afterACrash.path());
    EXPECT_EQ(prefs::getInt("ZIVO_Altin"), 30);
    prefs::close();
}

TEST(Progress, OnlyANewLevelUnlocksTheNextButEveryOnePays)
{
    EXPECT_FALSE(HasSaveData());
    SetUnlockedLevel(3);
    CompleteLevel(3, 60);
    // Level 1 lies below the highest unlocked, so replaying it pays its 60 but leaves level 4 as
    // the highest.
    CompleteLevel(1, 60);
    EXPECT_EQ(UnlockedLevel(), 4);
    EXPECT_EQ(Gold(), 120);
    EXPECT_FALSE(LevelBitirildi(6));
    CompleteLevel(6, 0);
    EXPECT_TRUE(LevelBitirildi(6));
}

TEST(Progress, ALevelAndItsRewardReachTheDiskTogether)
{
    const TemporaryFolder live;
    const TemporaryFolder afterACrash;
    prefs::open(live.path());
    // Just flushed, so that the reward alone would wait for the next flush.
    Altin::Ekle(1);
    Altin::Yaz();
    CompleteLevel(1, 59);

    std::filesystem::copy(live.path(), afterACrash.path());
    prefs::open(afterACrash.path());
    EXPECT_EQ(prefs::getInt("unlockedLevel"), 2);
    EXPECT_EQ(prefs::getInt("ZIVO_Altin"), 60);
    prefs::close();
}

TEST(Progress, ContinueResumesAnUnfinishedLevelOrJumpsToTheHighest)
{
    struct Case {
        int lastPlayed, unlocked, expected;
    };
    // The result is the larger of the two numbers, held to the range 1 to 6: {4, 2} resumes 4, and
    // {-3, 9} gives 6 rather than 9.
    for (const Case& it : {Case{1, 1, 1}, {2, 5, 5}, {3, 3, 3}, {4, 2, 4}, {-3, 9, 6}}) {
        prefs::setInt("lastPlayedLevel", it.lastPlayed);
        prefs::setInt("unlockedLevel", it.unlocked);
        EXPECT_EQ(DevamLeveli(), it.expected) << it.lastPlayed << ' ' << it.unlocked;
    }
    // Text under a number's key must not break the choice. The last played level is still -3 from
    // the final case, so the answer is the lowest level, 1.
    prefs::setString("unlockedLevel", "many");
    EXPECT_EQ(DevamLeveli(), 1);
}

TEST(Progress, AnOldSaveIsMigratedOnce)
{
    prefs::setInt("totalGold", 500);
    prefs::setInt("ZIVO_KampanyaBitti", 1);
    prefs::setInt("unlockedLevel", 5);
    // The finished campaign flag lifts the stored 5 to 6.
    EXPECT_EQ(UnlockedLevel(), 6);
    EXPECT_EQ(Gold(), 500);
    EXPECT_FALSE(prefs::has("totalGold"));
    // Puts the old key back after the migration: adding it a second time would make 1000.
    prefs::setInt("totalGold", 500);
    EXPECT_EQ(Gold(), 500);
}
