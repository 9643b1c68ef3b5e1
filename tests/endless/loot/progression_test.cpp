/*
 * Checks what a player earns in and across runs: powers bought with gold, quests and their
 * rewards, notices, characters, weapon unlocks and the table of best runs. Most tests set gold,
 * stored values or the language directly, call the static classes and read back the balance, the
 * store or the screen. The RunProgress tests need a live run: they change its clock or counters
 * and let time pass until the next poll notices. Progress, claiming and unlocking are separate
 * steps, and a quest's reward comes with the claim, not with its completion.
 */
#include "endless/core/sonsuz_istatistik.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_kilometre.h"
#include "endless/loot/sonsuz_magaza_ui.h"
#include "endless/loot/sonsuz_meta.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/loot/sonsuz_skor.h"
#include "hud/dokunulmazlik_gostergesi.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/inspection.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "support/bare_run.h"
#include "support/temporary_folder.h"

#include <cstdlib>
#include <ctime>

namespace {

void click(std::string_view path)
{
    findObject(path)->get<Button>()->click();
}

TEST(Progression, APowerCostsMoreWithEachLevelUntilItsLast)
{
    const SonsuzMeta::Guc& armor = SonsuzMeta::Gucler().front();
    // One gold short must be refused without taking anything. For the first level that is 499;
    // adding 1 then buys it and leaves exactly 0, which proves both the price and the untouched
    // balance.
    for (const int price : {500, 1520, 2900, 4590, 6570}) {
        Altin::SetMiktar(price - 1);
        EXPECT_FALSE(SonsuzMeta::SatinAl(armor));
        Altin::Ekle(1);
        EXPECT_TRUE(SonsuzMeta::SatinAl(armor));
        EXPECT_EQ(Altin::Miktar(), 0);
    }
    EXPECT_FALSE(SonsuzMeta::SatinAl(armor));
    // The five levels together give 30 extra maximum health.
    EXPECT_EQ(SonsuzMeta::EkMaxCan(), 30);
}

TEST(Progression, TheShopSellsPowersAndItsQuestTabPaysARewardOnce)
{
    Dil::SetKod(Dil::Turkce);
    Altin::SetMiktar(750);
    SonsuzGorev::Tamamla(SonsuzGorev::Bul("gr_katliam"));
    // Completing the quest put up a notice on this canvas. With it gone, the shop's is the canvas
    // left to look through.
    destroyNow(findObject("BildirimCanvas"));
    ui::overlay("Canvas", 0).object()->add<SonsuzMagazaUI>()->Ac();
    // Whether a price looks within reach: a white caption on the shop's blue.
    const auto looksAffordable = [](const char* power) {
        const Ref<Object> button = findObject(fmt::format("Guc_{}/SatinAl", power));
        return button->get<Image>()->color == Color{0.12f, 0.4f, 0.55f} &&
               button->findChild("Yazi")->get<Label>()->color == colors::white;
    };
    EXPECT_TRUE(looksAffordable("avci")) << "750 buys it";
    EXPECT_FALSE(looksAffordable("miras")) << "1500 is out of reach";
    // The purchase takes the whole 750, so the other powers' buttons must be recolored at once,
    // without reopening the shop.
    click("Guc_avci/SatinAl");
    EXPECT_FALSE(looksAffordable("zirh")) << "500 is out of reach once 750 is spent";
    // The tab's object is named after its Turkish caption, another reason for setting the language
    // first.
    click("Sekme_GÖREVLER");
    click("Gorev_gr_katliam/AlButonu");
    // The balance was 0 after the purchase, so all 2650 come from the quest. A second claim is
    // refused.
    EXPECT_EQ(Altin::Miktar(), 2650);
    EXPECT_FALSE(SonsuzGorev::OdulAl(SonsuzGorev::Bul("gr_katliam")));
}

TEST(Progression, AQuestsWeaponOpensOnlyWithItsClaim)
{
    SonsuzGorev::ElitYenildi();
    SonsuzGorev::ElitYenildi();
    // Reads the quests' states again from the store, so the checks below rest on what was saved.
    // The two defeats have brought up a single notice.
    SonsuzGorev::OnbellegiTazele();
    EXPECT_EQ(findAll<SonsuzGorevToast>().size(), 1);
    EXPECT_FALSE(SonsuzGorev::OtoSilahAcik("buz"));
    EXPECT_TRUE(SonsuzGorev::OdulAl(SonsuzGorev::Bul("gr_buz")));
    EXPECT_TRUE(SonsuzGorev::OtoSilahAcik("buz"));
}

// What the quests remember of the store goes with it: a later store has states of its own.
TEST(Progression, AQuestsStatesGoWithTheirStore)
{
    const TemporaryFolder first;
    const TemporaryFolder second;
    prefs::open(first.path());
    // Writes the waiting state straight into the store. The refresh that follows is needed for the
    // quests to see it.
    prefs::setInt("ZIVO_GOREV_BEKLEYEN_gr_kalkan", 1);
    SonsuzGorev::OnbellegiTazele();
    ASSERT_TRUE(SonsuzGorev::Bekliyor("gr_kalkan"));
    // There is deliberately no refresh here: opening another store must by itself drop the states
    // remembered from the first.
    prefs::open(second.path());
    EXPECT_FALSE(SonsuzGorev::Bekliyor("gr_kalkan"));
    // Closes the store while its folder still exists, as both folders go at the end of the scope.
    prefs::close();
}

/// The heights of the toasts that can be seen, lowest first, and how many wait unseen.
std::pair<std::vector<float>, int> toastStack()
{
    // A waiting toast exists already but has an alpha of 0. The heights are sorted so that the
    // result doesn't hang on the order in which findAll returns the toasts.
    std::vector<float> heights;
    int waiting = 0;
    for (const Ref<SonsuzGorevToast>& toast : findAll<SonsuzGorevToast>()) {
        if (toast->get<UiGroup>()->alpha > 0)
            heights.push_back(toast->get<UiRect>()->anchoredPosition.y);
        else
            ++waiting;
    }
    std::ranges::sort(heights);
    return {heights, waiting};
}

TEST(Progression, ToastsStackFourAtATimeAndCloseUpWhenTheLowestLeaves)
{
    SonsuzGorevToast::Metin("A", "B", "", nullptr);
    // The first toast gets a head start of 2.5 s, so that it leaves alone while the others are
    // still up.
    runSeconds(2.5f);
    for (int i = 0; i < 5; ++i)
        SonsuzGorevToast::Metin("A", "B", "", nullptr);
    runSeconds(0.5f);
    // Slots are 94 apart, starting at 26. Of the six toasts four are seen and two wait.
    const std::vector<float> full{26, 120, 214, 308};
    EXPECT_EQ(toastStack(), std::pair(full, 2));
    // The first leaves at 4.2 s: the three above it come down a slot, and the next takes the top.
    runSeconds(1.6f);
    EXPECT_EQ(toastStack(), std::pair(full, 1));
    // At 7 s the three toasts from 2.5 s are gone, having left at 6.7 s. The two that had waited
    // are still there, since a toast's 4.2 s start when it is shown, not when it is made.
    runSeconds(2.4f);
    EXPECT_EQ(toastStack(), std::pair(std::vector<float>{26, 120}, 0));
}

TEST(Progression, TheToastStackStandsClearOfTheControlsAndTextsAtTheRightEdge)
{
    const auto control = [](Rect at) { return ui::SeenArea{.bounds = at, .control = true}; };
    const auto text = [](Rect at, int layer = 0) {
        return ui::SeenArea{.bounds = at, .sortOrder = layer};
    };
    // Buttons down the right edge, 100 apart, from `first` up to 960.
    const auto rows = [&](float first) {
        // A start of 150 gives rows from 150 to 850, leaving the foot free. A start of 20 gives
        // rows up to 920, and the lowest, from 20 to 60, also blocks the usual bottom of 26.
        std::vector<ui::SeenArea> areas;
        for (float y = first; y + 40 <= 960; y += 100)
            areas.push_back(control({1450, y, 100, 40}));
        return areas;
    };
    // The stack begins 14 units above what blocks it: a button reaching up to 300 gives 314, a
    // caption up to 270 gives 284. Areas ending at x = 1400 are left of the stack and don't count,
    // and neither does a screen on layer 3000. With a text from 550 up, two slots fit above 314,
    // as a third would start at 502 and run into it. There is one slot even where there is no
    // room.
    const struct {
        const char* what;
        std::vector<ui::SeenArea> areas;
        // Pixels in one canvas unit. The areas are in pixels but the resulting bottom is in units:
        // at 0.5 a button's top at 300 pixels is 600 units, plus 14 is 614.
        float scale;
        float bottom;
        int slots;
    } cases[] = {
        {"nothing there", {}, 1, 26, 4},
        {"a jump button", {control({1500, 100, 200, 200})}, 1, 314, 4},
        {"and the run's counts above",
         {control({1500, 100, 200, 200}), text({1600, 550, 200, 50})},
         1,
         314,
         2},
        {"no room", {control({1500, 300, 200, 200}), text({1600, 560, 200, 40})}, 1, 514, 1},
        {"left of the stack",
         {control({100, 100, 200, 200}), text({1000, 560, 400, 40})},
         1,
         26,
         4},
        {"a screen in front", {text({1500, 100, 200, 200}, 3000)}, 1, 26, 4},
        {"the invulnerability's caption over the run",
         {text({1100, 230, 400, 40}, DokunulmazlikGostergesi::Katman)},
         1,
         284,
         4},
        {"half the pixels a unit", {control({1700, 100, 200, 200})}, 0.5f, 614, 4},
        // Above them all it would cover a button: it takes a gap between the buttons.
        {"rows of buttons, clear at the foot", rows(150), 1, 26, 1},
        {"rows of buttons from the foot, a line at the head",
         [&] {
             std::vector<ui::SeenArea> areas = rows(20);
             areas.push_back(text({1400, 975, 200, 15}));
             return areas;
         }(),
         1, 996, 1},
    };
    for (const auto& c : cases) {
        const SonsuzGorevToast::Yigin stack =
            SonsuzGorevToast::YiginHesapla(c.areas, {1920, 1080}, c.scale);
        EXPECT_FLOAT_EQ(stack.taban, c.bottom) << c.what;
        EXPECT_EQ(stack.yer, c.slots) << c.what;
    }
}

TEST(Progression, ACharactersTextsFollowTheLanguage)
{
    Dil::SetKod(Dil::Ingilizce);
    // Kept as a copy, since Ad() answers in whichever language is set when it is called.
    const std::string english = SonsuzKarakter::Liste().front().Ad();
    Dil::SetKod(Dil::Turkce);
    EXPECT_NE(english, "ZAMAN YOLCUSU");
    EXPECT_EQ(SonsuzKarakter::Liste().front().Ad(), "ZAMAN YOLCUSU");
}

TEST(Progression, AWeaponsKillsAreStoredInBatchesAndUnlockIt)
{
    for (int kill = 1; kill <= 201; ++kill) {
        // Checked before this pass's kill is counted, so the weapon opens at pass 201, with 200
        // kills behind it. The name is matched whatever its case.
        EXPECT_EQ(SonsuzSilahGorev::Acik("Twin Fang"), kill > 200);
        SonsuzSilahGorev::Oldurdu("TWIN FANG");
        // Integer division rounds down to the last full batch of 25: 24 kills store 0, 25 store 25
        // and 201 store 200.
        EXPECT_EQ(prefs::getInt("ZIVO_SILAHKILL_TWIN FANG"), kill / 25 * 25);
    }
    // The counter stops at the goal of 200 although 201 kills were made.
    EXPECT_EQ(SonsuzSilahGorev::Sayac("Twin Fang"), 200);
}

TEST(Progression, AMalformedRecordTableStartsEmptyAndKeepsTheTenBest)
{
    // The text breaks off inside an entry. It must read as an empty table and not hinder the runs
    // recorded next.
    prefs::setString("ZIVO_SonsuzSkor", R"({"liste": [{"kill")");
    EXPECT_EQ(SonsuzSkor::EnIyiKill(), 0);
    for (int run = 1; run <= 11; ++run)
        SonsuzSkor::KosuGuncelle(std::to_string(run), run * 10, 1, 60);
    // The same run reported again merges into its entry and each figure keeps its best: the kills
    // stay at 110 though 5 is reported, while the level rises to 2.
    SonsuzSkor::KosuGuncelle("11", 5, 2, 60);
    // So many kills in no time are turned down; otherwise this run would head the table.
    SonsuzSkor::KosuGuncelle("impossible", 751, 1, 0);
    // Asking for 99 gives the ten there are. Of the eleven runs, the one with 10 kills has dropped
    // out, so the last has 20.
    const auto best = SonsuzSkor::IlkN(99);
    ASSERT_EQ(best.size(), 10);
    EXPECT_EQ(best.front().kill, 110);
    EXPECT_EQ(best.front().seviye, 2);
    EXPECT_EQ(best.back().kill, 20);
}

TEST(Progression, AStoredRecordTableKeepsTheTenBestPlausibleRunsAndReadsBackAsWritten)
{
    // An edited table: an impossible kill count, an endless time, two of another kind.
    std::string stored = R"({"liste": [{"kosuId": "fake", "kill": 150000, "sure": 60},
                                       {"kosuId": "forever", "kill": 3, "sure": 1e300},
                                       7, {"kosuId": "text", "kill": "12"})";
    // Doubled braces come out as single ones in fmt. The twelve believable runs have 10 to 120
    // kills, so the ten best end at 30.
    for (int run = 1; run <= 12; ++run)
        stored += fmt::format(R"(, {{"kosuId": "{}", "kill": {}, "sure": 600}})", run, run * 10);
    const SonsuzSkor::Sarmal table = SonsuzSkor::Oku(stored + "]}");
    ASSERT_EQ(table.liste.size(), 10);
    EXPECT_EQ(table.liste.front().kosuId, "12");
    EXPECT_EQ(table.liste.back().kill, 30);
    // Writing the cleaned table and reading it again must change nothing.
    EXPECT_EQ(SonsuzSkor::Oku(SonsuzSkor::Yaz(table)).liste, table.liste);
}

TEST(Progression, ARunsRecordKeepsTheDayItWasMade)
{
    // The date is made from local time, so the zone is fixed; tzset makes the C library take it
    // up. Otherwise the day could depend on the machine.
    setenv("TZ", "UTC0", 1);
    tzset();
    // constexpr lets the lambdas below use the value without capturing it.
    constexpr double fifthOfMarchAtNoon = 1'741'176'000;
    device::setWallClock([] { return fifthOfMarchAtNoon; });
    SonsuzSkor::KosuGuncelle("run", 10, 1, 60);
    // A day later the same run reports better figures. Its entry is updated but keeps its first
    // date.
    device::setWallClock([] { return fifthOfMarchAtNoon + 86'400; });
    SonsuzSkor::KosuGuncelle("run", 20, 2, 120);
    EXPECT_EQ(SonsuzSkor::IlkN(1).front().tarih, "05.03.2025");
}

using RunProgress = BareRun;

TEST_F(RunProgress, SurvivingPaysMilestonesAndUnlocks)
{
    // Moves the clock forward instead of playing for 15 minutes. The 1.1 s leave time for the next
    // poll, which pays both milestones passed so far, 400 and 700, at once.
    run->Sure = 15 * 60;
    runSeconds(1.1f);
    EXPECT_EQ(Altin::Miktar(), 400 + 700);
    EXPECT_EQ(SonsuzKilometre::SonrakiDakika(), 20);
    EXPECT_EQ(prefs::getInt("ZIVO_H_COL"), 1);
    EXPECT_TRUE(SonsuzGorev::Bekliyor("gr_kalkan"));
    EXPECT_TRUE(SonsuzKarakter::Acik(SonsuzKarakter::Bul("kacak")));
}

// A character grows at every level up to the 45th. The smith's growth is maximum health, which
// also heals him.
TEST_F(RunProgress, ACharacterGrowsAtEachLevelUpToTheFortyFifth)
{
    // Unlocks the character in the store, so that it can be chosen by its index.
    prefs::setInt("ZIVO_K_DEMIRCI", 1);
    SonsuzKarakter::SetSeciliIndex(2);
    SonsuzKarakter::Uygula();
    // Read after Uygula, so that whatever the character starts with is already in it.
    const int most = health->maxHealth;
    health->currentHealth = 50;
    // One call can cover several levels: from 1 to 10 is nine steps of 6, so 54 more maximum
    // health and 54 healed.
    SonsuzKarakter::SeviyeAtlandi(10);
    EXPECT_EQ(health->maxHealth, most + 9 * 6);
    EXPECT_EQ(health->currentHealth, 50 + 9 * 6);
    // The total counts, not the steps on top of the earlier ones: level 60 is held at 45, which
    // makes 44 steps from level 1, or 264.
    SonsuzKarakter::SeviyeAtlandi(60);
    EXPECT_EQ(health->maxHealth, most + 44 * 6);
}

// The last kills of a run fall between two polls: the run's end measures them, and nothing after.
TEST_F(RunProgress, TheQuestsTakeTheRunsLastKillsAtItsEnd)
{
    const SonsuzGorev::Gorev* kills = SonsuzGorev::Bul("gr_karadelik");
    run->KillSayisi = 100;
    runSeconds(0.3f);
    EXPECT_EQ(kills->ilerleme, 100);
    // No time passes between this change and the death, so no poll sees the 137; the end of the
    // run has to measure it.
    run->KillSayisi = 137;
    run->OyuncuOldu();
    runFrames(2);
    EXPECT_EQ(kills->ilerleme, 137);
    // The half second is longer than the 0.3 s that sufficed for a poll above, so a quest still
    // measuring would show 150.
    run->KillSayisi = 150;
    runSeconds(0.5f);
    EXPECT_EQ(kills->ilerleme, 137);
}

TEST_F(RunProgress, TheAlchemistAsksForSilverAndNotGold)
{
    // Gold alone must not unlock him. The same amount in silver then does.
    run->ToplamKazanilanAltin = 3000;
    runSeconds(1.1f);
    EXPECT_FALSE(SonsuzKarakter::Acik(SonsuzKarakter::Bul("simyaci")));
    SonsuzKese::Ekle(3000);
    runSeconds(1.1f);
    EXPECT_TRUE(SonsuzKarakter::Acik(SonsuzKarakter::Bul("simyaci")));
}

TEST_F(RunProgress, OnlyTheHandGunsKillsCountTowardsTheirUnlock)
{
    // Each source kills a fresh dummy, 10 damage against 5 health, and all three are reported as
    // the hand gun's. The source's name decides whether a kill counts.
    for (const std::string_view source : {"YUMRUK", "ÇAKILMA", "TWIN FANG"})
        SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, source, addDummy({20, 0, 0}, 5), 10);
    EXPECT_EQ(SonsuzSilahGorev::Sayac("Twin Fang"), 1);
    EXPECT_EQ(SonsuzSilahGorev::Sayac("YUMRUK"), 0);
    EXPECT_EQ(SonsuzSilahGorev::Sayac("ÇAKILMA"), 0);
}

}  // namespace

/// The reward's note takes two lines of the smallest letters in every language: they break near
/// the middle, and the card's lines stand as far from its bottom edge as from its top. A short note
/// keeps to its one line where it was.
TEST(Progression, AQuestToastsRewardNoteFitsItsCardInEveryLanguage)
{
    for (const int kod : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(kod);
        for (const char* id : {"gr_buz", "gr_katliam"}) {
            SonsuzGorevToast::Goster(SonsuzGorev::Bul(id), true);
            // A short note stands beside the real one, to show that it isn't moved.
            SonsuzGorevToast::Metin("A", "B", "C", nullptr);
            runSeconds(0.5f);
            for (const Ref<SonsuzGorevToast>& toast : findAll<SonsuzGorevToast>()) {
                const std::vector<Ref<Label>> lines = toast->getAllInChildren<Label>();
                ASSERT_EQ(lines.size(), 3);
                // The toast's labels come in order from the top, the reward's note last.
                const Ref<Label> note = lines.back();
                SCOPED_TRACE(note->text);
                // Screen bounds are in pixels; dividing by the canvas's scale gives units, in
                // which the margins are compared.
                const float scale = toast->getInParents<Canvas>()->scaleFactor();
                const Rect card = toast->get<UiRect>()->screenBounds();
                const float above = (card.max().y - lines[0]->screenTextBounds().max().y) / scale;
                const float below = (note->screenTextBounds().min().y - card.min().y) / scale;
                EXPECT_TRUE(note->fits());
                if (note->text == "C") {
                    EXPECT_EQ(note->get<UiRect>()->anchoredPosition.y, -60);
                    continue;
                }
                EXPECT_EQ(note->drawnSize(), 9);
                // One line of size 9 stays below 15, so more than that means two.
                EXPECT_GT(note->textBounds().height, 15) << "two lines";
                EXPECT_NEAR(below, above, 1);
                EXPECT_GE(below, 8);
                EXPECT_LT(note->textBounds().width, 290) << "a last word alone below";
            }
            // Clears both toasts, so that the next pass finds its own two and no older ones.
            for (const Ref<SonsuzGorevToast>& toast : findAll<SonsuzGorevToast>())
                destroyNow(toast->object());
        }
    }
    Dil::SetKod(Dil::Turkce);
}
