/*
 * Checks the player's passives at their boundaries: outgoing and incoming damage, corpse blasts,
 * life steal, head detection, the heal limiter and auto-aim. The passives are static fields that
 * the tests set directly, without going through items; the hits then run through the shared hit
 * function or the player's health. Since that state outlives a single case, table rows clear it
 * before setting their own. The later tests check which parts of it survive a reset, a new launch
 * or a scene load.
 */
#include "endless/core/sonsuz_davranis.h"

#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/core/sonsuz_oto_ates.h"
#include "enemies/enemy_ai.h"
#include "platform/storage/prefs.h"
#include "player/weapon_system.h"
#include "support/bare_player.h"
#include "support/bare_run.h"
#include "support/test_scene.h"

namespace {

// The empty override leaves the player without controls, as these tests drive the passives by
// hand. AutoAim is an alias, so its test uses the same fixture under another suite name.
class Passives : public BarePlayer {
    void addControls() override {}
};

using AutoAim = Passives;

class HealLimiter : public BareRun {};

}  // namespace

TEST_F(Passives, MultipliersStackAndLowHealthIsStrictlyBelowThirtyPercent)
{
    SonsuzDavranis::Nisanci = 1;
    SonsuzDavranis::SonMermi = 2;
    SonsuzDavranis::Sogukkanli = 2;
    health->currentHealth = 30;
    // At exactly 30 of 100 health the low-health passive adds nothing. The result is a product: 3
    // for the last round at level 2 times 1.8 for the head at level 1.
    EXPECT_FLOAT_EQ(SonsuzDavranis::VurusCarpani(true, true), 5.4f);
    health->currentHealth = 29;
    EXPECT_FLOAT_EQ(SonsuzDavranis::VurusCarpani(false, false), 1.4f);
}

TEST_F(Passives, EachActsOnRealHitsBothWays)
{
    using SonsuzIstatistik::Vur;
    // Builds the kill chain with real deaths: each dummy has one health and takes 5. They stand at
    // z = 9, apart from the later target.
    const auto chainOf = [&](int kills) {
        for (int i = 0; i < kills; ++i)
            Vur("bomba", "KOR BOMBASI", addDummy({float(i), 0, 9}, 1), 5);
    };
    // The passive's name selects the field to set below; a name other than "zincir" goes to
    // Sogukkanli, so the "none" row just sets that to 0.
    struct Outgoing {
        const char* passive;
        int level;
        int playerHealth;
        int chainKills;
        std::string_view source;
        int dealt;
    };
    // The hand-gun row stays at 100 since the hit function leaves out the low-health factor for
    // that source; VurusCarpani carries it. A chain adds 5% a kill up to four kills a level: six
    // kills give 120 at level 1 but 130 at level 2.
    for (const Outgoing& hit : {
             Outgoing{"none", 0, 100, 0, "bomba", 100},
             {"sogukkanli", 2, 25, 0, "bomba", 140},
             {"sogukkanli", 2, 30, 0, "bomba", 100},
             {"sogukkanli", 2, 25, 0, SonsuzIstatistik::ElSilahi, 100},
             {"zincir", 1, 100, 3, "bomba", 115},
             {"zincir", 1, 100, 6, "bomba", 120},
             {"zincir", 2, 100, 6, "bomba", 130},
         }) {
        SCOPED_TRACE(testing::Message() << hit.passive << " " << hit.level << " " << hit.source);
        // Clears the passives of the previous row, so that its level and chain do not add to this
        // one.
        SonsuzDavranis::Sifirla();
        health->currentHealth = hit.playerHealth;
        (std::string_view(hit.passive) == "zincir" ? SonsuzDavranis::Zincir
                                                   : SonsuzDavranis::Sogukkanli) = hit.level;
        chainOf(hit.chainKills);
        const Ref<HealthSystem> target = addDummy({0, 0, 5});
        Vur(hit.source, "RUST PISTOL", target, 100);
        EXPECT_EQ(lost(target), hit.dealt);
    }

    // Each level takes a tenth off the hit, down to a factor of 0.6. Level 3 gives 50 × 0.7 = 35;
    // level 5 would give 25 without the floor, but stays at 30, as does level 9.
    for (const auto [armour, taken] : {std::pair{0, 50}, {3, 35}, {5, 30}, {9, 30}}) {
        SCOPED_TRACE(armour);
        SonsuzDavranis::Sifirla();
        SonsuzDavranis::Zirh = armour;
        health->maxHealth = health->currentHealth = 1000;
        health->TakeDamage(50);
        EXPECT_EQ(lost(health), taken);
    }

    // Execution opens at the first level, while healing starts with the second and adds 8 for each
    // further one.
    for (const auto [axe, heal] : {std::pair{0, 0}, {1, 0}, {2, 8}, {3, 16}}) {
        SonsuzDavranis::Balta = axe;
        EXPECT_EQ(SonsuzDavranis::InfazAcik(), axe > 0);
        EXPECT_EQ(SonsuzDavranis::InfazCanGeri(), heal);
    }
}

TEST_F(Passives, ACorpseBlastStrikesItsNeighboursButTheirDeathsDoNotBlast)
{
    SonsuzDavranis::CesetPatlamasi = true;
    const auto enemy = [&](Vec3 feet, int hitPoints) {
        const Ref<HealthSystem> target = addDummy(feet, hitPoints);
        target->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
        return target;
    };
    const Ref<HealthSystem> first = enemy({0, 0, 5}, 10);
    const Ref<HealthSystem> weak = enemy({2, 0, 5}, 20);
    const Ref<HealthSystem> strong = enemy({-2, 0, 5}, 100);
    // This one is 3 m from the weak enemy but 5 m from the first, so damage here would betray a
    // second blast. The strong one's loss of exactly 26 likewise shows a single blast.
    const Ref<HealthSystem> pastTheWeak = enemy({5, 0, 5}, 100);
    SonsuzIstatistik::Vur("bomba", "KOR BOMBASI", first, 10);
    EXPECT_TRUE(weak->IsDead());
    EXPECT_EQ(lost(strong), 26);
    EXPECT_EQ(lost(pastTheWeak), 0) << "the weak one's death set off no second blast";
}

TEST_F(Passives, LifeStealKeepsFractionsAndStopsAtItsBudgetForTheSecond)
{
    SonsuzDavranis::KanVergisi = 1;
    health->currentHealth = 50;
    const Ref<HealthSystem> dummy = addDummy({0, 0, 5});
    SonsuzDavranis::HasarSonrasi(dummy, 100, true);
    EXPECT_EQ(health->currentHealth, 51);
    // Both hits fall within the same second, so the huge one adds just what is left of the 2.3
    // budget: 50 + 2.3 shows as 52. After 1.1 seconds the whole budget is open again.
    SonsuzDavranis::HasarSonrasi(dummy, 10'000, true);
    EXPECT_EQ(health->currentHealth, 52);
    runSeconds(1.1f);
    EXPECT_FLOAT_EQ(SonsuzDavranis::EmisButcesi(health, 0), 2.3f);
}

TEST_F(Passives, TheHeadIsItsBoneOrElseTheTopFifth)
{
    const auto isHead = [](Ref<HealthSystem> target, Vec3 offset) {
        return SonsuzDavranis::KafaMi(target->position() + offset, target->get<Collider>(), target);
    };
    const Ref<HealthSystem> plain = addDummy({0, 0, 5});
    EXPECT_FALSE(isHead(plain, {0, 1.9f, 0})) << "outside a run";

    SonsuzDavranis::Nisanci = 1;
    // A dummy without a head bone counts as hit in the head from 1.6 m up, the top fifth of a
    // height of 2 m.
    EXPECT_TRUE(isHead(plain, {0, 1.61f, 0}));
    EXPECT_FALSE(isHead(plain, {0, 1.59f, 0}));

    const Ref<HealthSystem> crouched = addDummy({3, 0, 5});
    // With a head bone, closeness to it decides instead. The first point is about 0.36 m away and
    // counts, the second is 0.4 m away and does not, and the third fails although it lies in the
    // top fifth.
    Object::create("Rig:Head", crouched->object())->setLocalPosition({0, 1, 0});
    EXPECT_TRUE(isHead(crouched, {0.3f, 0.8f, 0}));
    EXPECT_FALSE(isHead(crouched, {0.4f, 1, 0}));
    EXPECT_FALSE(isHead(crouched, {0, 1.9f, 0}));
}

// The limiter's second runs on over a scene's reset of the passives, so that a load opens no second
// budget within it; a new launch in the same process starts with a budget of its own.
TEST_F(HealLimiter, RunsOnOverASceneResetButNotIntoANewLaunch)
{
    health->maxHealth = 100;
    // Asking for far more than is allowed returns the whole budget of the second, so the next
    // request gets nothing.
    const float cap = SonsuzDavranis::IyilesmeTalep(1000, health);
    ASSERT_GT(cap, 0);
    EXPECT_EQ(SonsuzDavranis::IyilesmeTalep(1000, health), 0);
    SonsuzDavranis::Sifirla();
    EXPECT_EQ(SonsuzDavranis::IyilesmeTalep(1000, health), 0);
    SonsuzDavranis::Kur();
    EXPECT_FLOAT_EQ(SonsuzDavranis::IyilesmeTalep(1000, health), cap);
}

// What a test or the drive tool sets with no game started, the passives, the run's tier, its
// mutation and unlimited ammunition, goes with the next scene all the same: the armour of one run
// never lightens the hits of the next.
TEST(RunStateOutsideAGame, GoesWithTheNextScene)
{
    SonsuzDavranis::Zirh = 2;
    SonsuzDavranis::Nisanci = 1;
    SonsuzDavranis::CesetPatlamasi = true;
    // The stored tier comes first, then the choice, then the start of the run, so that a tier is
    // in force when the scene changes.
    prefs::setInt("ZIVO_KAT_ACIK", 2);
    SonsuzKat::SetSecili(2);
    SonsuzKat::KosuBasla();
    SonsuzMutasyon::TavanEk = 10;
    SonsuzMutasyon::AktifAd = "KALABALIK";
    WeaponSystem::sinirsizCephane = true;
    addTestScene("QuietRoom", [] {});
    scenes::load("QuietRoom");
    runFrames(1);
    EXPECT_EQ(SonsuzDavranis::Zirh, 0);
    EXPECT_EQ(SonsuzDavranis::Nisanci, 0);
    EXPECT_FALSE(SonsuzDavranis::CesetPatlamasi);
    EXPECT_FLOAT_EQ(SonsuzDavranis::AlinanHasarCarpani(), 1);
    EXPECT_EQ(SonsuzKat::Aktif(), 0);
    EXPECT_EQ(SonsuzMutasyon::TavanEk, 0);
    EXPECT_EQ(SonsuzMutasyon::AktifAd, "");
    EXPECT_FALSE(WeaponSystem::sinirsizCephane);
}

TEST_F(AutoAim, SeesLivingEnemiesInItsConeAndNotBehindWalls)
{
    const Ref<SonsuzOtoAtes> aim = player->add<SonsuzOtoAtes>();
    const Ref<HealthSystem> dummy = addDummy({0, 0, 50});
    const auto seesAt = [&](float degrees, float metres) {
        dummy->object()->setPosition(euler(0, degrees, 0) * axis::forward * metres);
        return aim->HedefVar();
    };
    // The cone's edge lies between 7 and 9 degrees to the side, and the reach between 50 and 57 m.
    EXPECT_TRUE(seesAt(0, 50));
    EXPECT_TRUE(seesAt(7, 50));
    EXPECT_FALSE(seesAt(9, 50));
    EXPECT_FALSE(seesAt(0, 57));

    // Zero health alone rules the target out, though its object is still in the scene.
    dummy->currentHealth = 0;
    EXPECT_FALSE(seesAt(0, 20));
    dummy->currentHealth = 1;
    // The wall spans 10 m to each side. At 5 degrees the line of sight crosses it less than 1 m
    // from the middle, so that target is hidden too.
    addBlock({0, 2, 10}, {20, 4, 1});
    EXPECT_FALSE(seesAt(0, 20));
    EXPECT_FALSE(seesAt(5, 20));
}
