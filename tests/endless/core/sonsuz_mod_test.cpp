/*
 * Plays an endless run through its rules: scaling of enemies, gold, damage tallies, mutations and
 * the upgrade cards. The run tests write the clock directly, let frames pass and read the
 * resulting factors back. In the card tests gems raise the level, each level leaves a card to
 * pick, and a pick is marked first and confirmed a moment later. Offers are drawn at random, so
 * rules about them are checked over many draws. Much of the state sits in namespaces rather than
 * in objects, which is why ending a run has a test of its own.
 */
#include "endless/core/sonsuz_mod.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_kese.h"
#include "enemies/enemy_ai.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_run.h"
#include "support/touches.h"

#include <map>
#include <set>

using EndlessRun = BareRun;
using UpgradeCards = BareRun;
using SonsuzYukseltmeler::Aday;

namespace {

// Grants one level for each that the item can hold, so an item not yet owned ends at its maximum.
// The id must exist, as the result of the lookup is used unchecked.
void maxOut(std::string_view itemId)
{
    const SonsuzEsyaVeri::Tanim* item = SonsuzEsyaVeri::Bul(itemId);
    for (int level = 0; level < item->MaksSeviye(); ++level)
        SonsuzEnvanter::SeviyeVer(item);
}

}  // namespace

TEST_F(EndlessRun, EnemyHealthFollowsTheClockAndTheFallenElites)
{
    for (const auto [minute, factor] : {std::pair{0.f, 0.484f}, {6, 4.15f}, {30, 59.275f}}) {
        run->Sure = minute * 60;
        EXPECT_NEAR(run->HpCarpan(), factor, 1e-3);
    }
    // The clock still stands at minute 30 from the last row above, so fifteen fallen elites
    // multiply that row's 59.275 by 1.7.
    for (int i = 0; i < 15; ++i)
        run->ElitYenildi();
    EXPECT_NEAR(run->HpCarpan(), 59.275f * 1.7f, 1e-2);
}

TEST_F(EndlessRun, InterimGoldKeepsItsFractionForTheFinalPayOut)
{
    // Five kills pay 2, so a single kill is worth less than a whole coin. The sixth can bring the
    // total to 3 only if the fraction left by the interim payment was kept.
    for (int i = 0; i < 5; ++i)
        run->KillEkle();
    run->AltinOdulVer(true);
    EXPECT_EQ(run->ToplamKazanilanAltin, 2);
    run->KillEkle();
    run->OyuncuOldu();
    EXPECT_EQ(run->ToplamKazanilanAltin, 3);
    // The purse may hold gold from before the run, so only a lower bound is checked.
    EXPECT_GE(Altin::Miktar(), 3);
}

TEST_F(EndlessRun, AHitCountsOnlyTheHealthThatItRemoved)
{
    const Ref<HealthSystem> dummy = addDummy({20, 0, 0}, 5);
    // The first hit of 100 finds 5 health and counts as 5 and a kill. The second finds none left
    // and adds neither damage nor another kill, and both go to one row because they share a source
    // id.
    SonsuzIstatistik::Vur("bomba", "KOR BOMBASI", dummy, 100);
    SonsuzIstatistik::Vur("bomba", "KOR BOMBASI", dummy, 100);
    ASSERT_EQ(SonsuzIstatistik::Kaynaklar().size(), 1U);
    EXPECT_EQ(SonsuzIstatistik::Kaynaklar()[0].toplamHasar, 5);
    EXPECT_EQ(SonsuzIstatistik::Kaynaklar()[0].oldurme, 1);
}

TEST_F(EndlessRun, ItemsAndGunLevelsEndWithIt)
{
    maxOut("celik_cekirdek");
    SonsuzSilahSeviye::SeviyeVer(gun->weapons[0], SonsuzSilahSeviye::Stat::Hasar);
    // Ending the run must undo the two grants above. A hit of 10 then removes exactly 10 again,
    // and the gun's level reads 0.
    destroyNow(run->object());

    const Ref<HealthSystem> dummy = addDummy({20, 0, 0});
    SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, "RUST PISTOL", dummy, 10);
    EXPECT_EQ(lost(dummy), 10);
    EXPECT_EQ(SonsuzSilahSeviye::Seviye(gun->weapons[0].weaponName), 0);
}

TEST_F(EndlessRun, TheGunFiresByItselfAtWhatIsAhead)
{
    const Ref<HealthSystem> dummy = addDummy({0, 0, 10});
    EXPECT_TRUE(runUntil([&] { return lost(dummy) > 0; }, 2));
}

TEST_F(EndlessRun, MutationsBeginAtMinuteElevenAndNeverRepeat)
{
    // One second short of minute 11, so no mutation may be active yet.
    run->Sure = 11 * 60 - 1;
    runFrames();
    EXPECT_EQ(SonsuzMutasyon::AktifAd, "");
    std::string last;
    for (int minute = 11; minute < 30; minute += 3) {
        run->Sure = float(minute * 60);
        runFrames();
        EXPECT_GT(SonsuzMutasyon::ElmasCarpan, 1);
        // The exchange stores the current name and hands back the one from the round before, so
        // this compares neighbouring mutations only. The same name may come again later.
        EXPECT_NE(std::exchange(last, SonsuzMutasyon::AktifAd), SonsuzMutasyon::AktifAd);
        // Leaves almost no time on the mutation, so the next frames end it without waiting out its
        // length.
        SonsuzMutasyon::Kalan = 0.001f;
        runFrames();
        EXPECT_EQ(SonsuzMutasyon::ElmasCarpan, 1);
    }
}

TEST_F(EndlessRun, EachMutationChangesTheHordeAsItsRowSays)
{
    // What a mutation sets while it lasts. A factor of 1 and an extra cap of 0 are neutral, and
    // those are the values expected back once it ends.
    struct Row {
        float interval;
        int extraCap;
        float health;
        float speed;
        float gems;
    };
    const std::map<std::string, Row, std::less<>> rows{{"SÜRÜ AKINI", {0.5f, 10, 1, 1, 1.6f}},
                                                       {"KANLI AY", {1, 0, 1, 1.38f, 2}},
                                                       {"ZIRHLI DALGA", {1, 0, 1.65f, 1, 2.5f}}};
    // Spawner and enemy brain are disabled as they are added, which keeps their own updates out of
    // the test. The walker is put in the list of the living by hand, so that there is an enemy
    // whose speed can be read.
    const Ref<SonsuzSpawner> spawner = Object::create("Spawner")->add<SonsuzSpawner>(
        [](SonsuzSpawner& it) { it.setEnabled(false); });
    const Ref<Object> walker = addDummy({0, 0, 30})->object();
    const Ref<EnemyAI> brain = walker->add<EnemyAI>([](EnemyAI& it) { it.setEnabled(false); });
    spawner->canlilar.push_back(walker);
    // Past minute 11 the horde's own speed-up has reached its cap of 0.55.
    constexpr float lateSpeed = 1.55f;

    std::set<std::string> seen;
    // The test does not choose which mutation comes, so it steps on until each row has been seen.
    // The limit of 40 rounds ends the loop if one never turns up, and the count after the loop
    // then fails.
    for (int minute = 11; seen.size() < rows.size() && minute < 11 + 3 * 40; minute += 3) {
        run->Sure = float(minute * 60);
        runFrames();
        const auto row = rows.find(SonsuzMutasyon::AktifAd);
        // Has to stop the test, since the row is dereferenced from here on.
        ASSERT_NE(row, rows.end()) << SonsuzMutasyon::AktifAd;
        SCOPED_TRACE(row->first);
        seen.insert(row->first);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::AralikCarpan, row->second.interval);
        EXPECT_EQ(SonsuzMutasyon::TavanEk, row->second.extraCap);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::HpCarpan, row->second.health);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::HizCarpan, row->second.speed);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::ElmasCarpan, row->second.gems);
        // The two speed-ups multiply: 1.38 * 1.55 = 2.139. Once the mutation is over, the walker
        // must be back at 1.55.
        if (row->second.speed != 1)
            EXPECT_NEAR(brain->sonsuzHizBonusu, row->second.speed * lateSpeed, 1e-4);
        SonsuzMutasyon::Kalan = 0.001f;
        runFrames();
        EXPECT_NEAR(brain->sonsuzHizBonusu, lateSpeed, 1e-4);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::AralikCarpan, 1);
        EXPECT_EQ(SonsuzMutasyon::TavanEk, 0);
        EXPECT_FLOAT_EQ(SonsuzMutasyon::HpCarpan, 1);
    }
    EXPECT_EQ(seen.size(), rows.size());
}

TEST_F(UpgradeCards, PendingCardsFollowEachOtherAndOnlyTheLastGrantsProtection)
{
    // 35 gems lift the level from 1 to 3, which leaves two cards to pick, one for each round of
    // the loop.
    level->ElmasEkle(35);
    EXPECT_EQ(level->seviye, 3);
    for (int pick = 0; pick < 2; ++pick) {
        ASSERT_TRUE(ZamanYonetici::Kilitli("kart"));
        EXPECT_FALSE(health->GeciciDokunulmazMi());
        // Read afresh in each round, because a confirm that counts does away with the faces of
        // that offer.
        const SonsuzKartYuzu face = cards->Kartlar().at(0);
        tap(face.kart->object());
        // Comes too soon after the mark and must be ignored. The same tap counts after 0.3
        // seconds, which keeps a double tap from taking a card by accident.
        tap(face.onaySeridi->object());
        ASSERT_TRUE(face.kart) << "a confirm straight after the tap must not count";
        runSeconds(0.3f);
        tap(face.onaySeridi->object());
    }
    EXPECT_FALSE(ZamanYonetici::Durgun());
    EXPECT_TRUE(health->GeciciDokunulmazMi());
}

TEST_F(UpgradeCards, ABanishedCardCostsAChargeAndNeverReturns)
{
    SonsuzYukseltmeler::YokEtmeHakki = 1;
    level->ElmasEkle(13);
    // The id is copied now, because confirming the banish takes this card out of the offer.
    const std::string banished = AdayId(cards->Kartlar().at(0).aday);
    cards->YokEtmeModuDegistir();
    cards->Isaretle(0);
    runSeconds(0.3f);
    cards->Onayla();
    // A banish does not use up the pick: the cards stay open and only the charge is gone.
    EXPECT_TRUE(cards->Acik());
    EXPECT_EQ(SonsuzYukseltmeler::YokEtmeHakki, 0);
    // One offer without the card would prove little, as offers are random; 200 of them make a
    // return very likely to show.
    for (int i = 0; i < 200; ++i) {
        for (const Aday& candidate : SonsuzYukseltmeler::KartAdaylari(gun))
            ASSERT_NE(AdayId(candidate), banished);
    }
}

TEST_F(UpgradeCards, ABanishWhoseChargeIsGoneBanishesNothing)
{
    SonsuzYukseltmeler::YokEtmeHakki = 1;
    level->ElmasEkle(13);
    const std::string shown = AdayId(cards->Kartlar().at(0).aday);
    cards->YokEtmeModuDegistir();
    // Takes the charge away after banish mode was entered with it, so the confirm itself has to
    // check the count. Otherwise it could fall below zero or banish for free.
    SonsuzYukseltmeler::YokEtmeHakki = 0;
    cards->Isaretle(0);
    runSeconds(0.3f);
    cards->Onayla();
    EXPECT_EQ(SonsuzYukseltmeler::YokEtmeHakki, 0);
    EXPECT_TRUE(SonsuzYukseltmeler::Yasakli.empty());
    ASSERT_TRUE(cards->Acik());
    // The offer was not drawn again: the same card still stands first.
    EXPECT_EQ(AdayId(cards->Kartlar().at(0).aday), shown);
    // Back in the normal mode, a confirmed card is taken rather than banished.
    cards->Isaretle(0);
    runSeconds(0.3f);
    cards->Onayla();
    EXPECT_FALSE(cards->Acik());
}

TEST_F(UpgradeCards, ANewGunComesAtLeastEveryFifthOfferAndReplacesTheOldOne)
{
    // Counts the offers in a row without a gun. Four are allowed, so the fifth must hold one, and
    // any gun sets the count back to 0.
    int drought = 0;
    for (int i = 0; i < 200; ++i) {
        const bool hasGun =
            std::ranges::any_of(SonsuzYukseltmeler::KartAdaylari(gun), &Aday::silahMi);
        drought = hasGun ? 0 : drought + 1;
        ASSERT_LE(drought, 4);
    }
    // Taking gun 3 makes it the current one and leaves a single open gun, so the old one is
    // replaced and not kept beside it.
    Aday{.silahMi = true, .silahIndex = 3}.Uygula(gun);
    EXPECT_EQ(gun->CurrentIndex(), 3);
    EXPECT_EQ(SonsuzYukseltmeler::AcikSilahSayisi(gun), 1);
}

TEST_F(UpgradeCards, EarnedEvolutionsLeadTheOfferOneAtATime)
{
    // These four items at their maximum earn two evolutions at the same time, which lets the test
    // see that they are offered one after the other.
    for (const char* item : {"balta", "zincir", "kesin_uc", "hizli_tetik"})
        maxOut(item);
    // Only the first place of the offer is checked. Applying it lets the second evolution lead the
    // next offer, and once both are taken an ordinary card leads again.
    for (const char* expected : {"pasif:ev_kiyamet", "pasif:ev_cellat"}) {
        const std::vector<Aday> offer = SonsuzYukseltmeler::KartAdaylari(gun);
        ASSERT_EQ(offer.size(), 3U);
        EXPECT_EQ(AdayId(offer[0]), expected);
        offer[0].Uygula(gun);
    }
    EXPECT_TRUE(SonsuzDavranis::CesetPatlamasi);
    EXPECT_FALSE(SonsuzYukseltmeler::KartAdaylari(gun)[0].EvrimMi());
}

TEST_F(UpgradeCards, EvolutionsAndLimitBreaksChangeTheRunWhenPicked)
{
    using SonsuzStat::Kanal;
    // Takes the rows by reference, so the candidate points at the run's own row and the level it
    // gains is still there for the next pick. An unknown id fails and returns from this lambda
    // only; the test goes on.
    const auto pick = [&](std::vector<SonsuzYukseltmeler::Pasif>& rows, std::string_view id) {
        const auto row = std::ranges::find(rows, id, &SonsuzYukseltmeler::Pasif::id);
        ASSERT_NE(row, rows.end()) << id;
        Aday{.pasif = &*row}.Uygula(gun);
    };
    // Returns the change in one channel and not its value, since earlier picks have already moved
    // the channels.
    const auto raisedBy = [&](std::string_view id, Kanal channel) {
        const float before = SonsuzStat::HamAl(channel);
        pick(SonsuzYukseltmeler::EvrimPasifler, id);
        return SonsuzStat::HamAl(channel) - before;
    };
    EXPECT_NEAR(raisedBy("ev_firtina", Kanal::HareketHizi), 0.15f, 1e-4);
    EXPECT_TRUE(SonsuzDavranis::AlevliCark);
    EXPECT_NEAR(raisedBy("ev_cellat", Kanal::Rejen), 3, 1e-4);
    EXPECT_TRUE(SonsuzDavranis::CesetPatlamasi);
    // This evolution raises two channels and the helper reports one, so the fire rate has to be
    // read before the pick.
    const float fireRate = SonsuzStat::HamAl(Kanal::AtisHizi);
    EXPECT_NEAR(raisedBy("ev_kiyamet", Kanal::Hasar), 0.4f, 1e-4);
    EXPECT_NEAR(SonsuzStat::HamAl(Kanal::AtisHizi) - fireRate, 0.2f, 1e-4);

    // Starting far below the maximum tells a gain from a full heal: both values rise by 60, from
    // 100 to 160 and from 10 to 70.
    health->maxHealth = 100;
    health->currentHealth = 10;
    const int tiers = SonsuzDavranis::KanVergisi;
    pick(SonsuzYukseltmeler::EvrimPasifler, "ev_vampir");
    EXPECT_EQ(SonsuzDavranis::KanVergisi, tiers + 1);
    EXPECT_EQ(health->maxHealth, 160);
    EXPECT_EQ(health->currentHealth, 70);

    auto& limits = SonsuzYukseltmeler::LimitPasifler;
    const auto constitution = std::ranges::find(limits, "lb_bunye", &SonsuzYukseltmeler::Pasif::id);
    for (const int step : {12, 11, 10}) {
        // Asks for the text of the level that the next pick will reach, which is what a card shows
        // before it is taken.
        EXPECT_EQ(constitution->aciklama(constitution->seviye + 1),
                  Dil::T("MAKSİMUM CAN +{0} VE ANINDA İYİLEŞ", step));
        const int maximum = health->maxHealth;
        const int current = health->currentHealth;
        pick(limits, "lb_bunye");
        EXPECT_EQ(health->maxHealth - maximum, step);
        EXPECT_EQ(health->currentHealth - current, step);
    }
    // These four picks pay 60 silver each, every time measured against the purse just before.
    for (const char* pouch : {"lb_hasar", "lb_tetik", "lb_surat", "lb_cekim"}) {
        const int silver = SonsuzKese::Gumus();
        pick(limits, pouch);
        EXPECT_EQ(SonsuzKese::Gumus() - silver, 60) << pouch;
    }
}
