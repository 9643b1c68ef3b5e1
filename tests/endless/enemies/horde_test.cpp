#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/enemies/dalici_varyant.h"
#include "endless/enemies/mutant_varyant.h"
#include "endless/enemies/nisanci_varyant.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/enemies/sonsuz_formasyon.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/enemies/sonsuz_varyant.h"
#include "endless/enemies/topcu_varyant.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "support/bare_run.h"

namespace {

/// A spawner that makes nothing unasked, with one harmless kind of enemy.
class Horde : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        player->add<PlayerController>();
        gun->setEnabled(false);
        walker = Object::createTemplate("Walker");
        walker->add<HealthSystem>();
        walker->add<NavAgent>();
        walker->add<EnemyAI>([](EnemyAI& it) {
            it.attackDamage = it.touchDamage = 0;
            it.hareketKilidi = true;
        });
        spawner = Object::create("Spawner")->add<SonsuzSpawner>();
        spawner->dusmanlar = {{.sablonObje = walker}};
        spawner->miknatisSans = spawner->kalkanSans = spawner->medkitSans = 0;
        spawner->setEnabled(false);
    }

    Ref<Object> spawn() { return spawner->KopyaUret(walker, {0, 0, 10}, 1); }
    static void kill(Ref<Object> enemy) { enemy->get<HealthSystem>()->TakeDamage(100'000); }

    Ref<Object> walker;
    Ref<SonsuzSpawner> spawner;
};

TEST_F(Horde, GrowsDenserAndFasterWithTheClock)
{
    const struct {
        float minute;
        int cap;
        float interval;
    } cases[] = {{0, 15, 1.32f},  {5, 58, 0.62f},  {10, 63, 0.3f},
                 {12, 66, 0.18f}, {20, 78, 0.09f}, {70, 145, 0.09f}};
    for (const auto& [minute, cap, interval] : cases) {
        run->Sure = minute * 60;
        runFrames(1);
        EXPECT_EQ(spawner->Tavan(minute), cap) << minute;
        EXPECT_NEAR(spawner->Aralik(minute), interval, 0.002f) << minute;
    }
}

TEST_F(Horde, AForcedSpawnWithNoRowFailsAndLeavesNoPlaceBehind)
{
    spawner->dusmanlar[0].minDakika = 5;
    EXPECT_FALSE(spawner->UretKonumda({1, 0, 1}));
    spawner->dusmanlar[0].minDakika = 0;
    spawner->ZorlaSpawn();
    ASSERT_EQ(spawner->CanliSayisi(), 1);
    EXPECT_GT(length(spawner->canlilar[0]->position()), 19);
}

TEST_F(Horde, APooledEnemyComesBackAsNewAfterItsRest)
{
    const Ref<Object> first = spawner->KopyaUret(walker, {0, 0, 10}, 0.5f);
    const int fullHealth = first->get<HealthSystem>()->maxHealth;
    first->add<NisanciVaryant>()->Kur(first->get<HealthSystem>(), 1);
    first->get<EnemyAI>()->hizCarpani = 3;
    BuzDonmaEtkisi::Uygula(first, 0, 5);
    runFrames(2);
    ASSERT_TRUE(BuzDonmaEtkisi::Donmus(first));
    kill(first);
    runSeconds(1);
    EXPECT_NE(spawn(), first);
    runSeconds(2.1f);

    ASSERT_EQ(spawn(), first);
    EXPECT_NEAR(first->get<HealthSystem>()->currentHealth, fullHealth, 4);
    EXPECT_EQ(first->localScale(), Vec3(1));
    EXPECT_FALSE(first->findChild("NisanLazeri"));
    EXPECT_EQ(SonsuzVaryant::NisanciSayi, 0);
    EXPECT_FALSE(first->get<BuzDonmaEtkisi>());
    EXPECT_EQ(first->get<EnemyAI>()->hizCarpani, 1);
    kill(first);
    EXPECT_EQ(run->KillSayisi, 2);
}

TEST_F(Horde, EachAttackingVariantHurtsAPlayerWhoStandsStill)
{
    using Arm = void (*)(Object&, Ref<HealthSystem>);
    const std::pair<Arm, int> cases[] = {
        {[](Object& it, Ref<HealthSystem> hs) { it.add<NisanciVaryant>()->Kur(hs, 1); }, 22},
        {[](Object& it, Ref<HealthSystem> hs) { it.add<TopcuVaryant>()->Kur(hs, 1); }, 16},
        {[](Object& it, Ref<HealthSystem> hs) {
             it.add<DaliciVaryant>()->Kur(it.get<EnemyAI>(), hs, 1);
         },
         14}};
    for (const auto& [arm, damage] : cases) {
        health->currentHealth = health->maxHealth;
        const Ref<Object> enemy = spawn();
        arm(*enemy, enemy->get<HealthSystem>());
        runSeconds(7.5f);
        EXPECT_EQ(lost(health), damage);
        destroyNow(enemy);
    }
}

TEST_F(Horde, ASplittingMutantLeavesTwoWeakerCopies)
{
    const Ref<Object> parent = spawn();
    const Ref<HealthSystem> life = parent->get<HealthSystem>();
    life->maxHealth = 50;
    parent->add<MutantVaryant>()->Kur(MutantVaryant::Tur::Bolunen, parent->get<EnemyAI>(), life,
                                      walker, 1);
    kill(parent);
    ASSERT_EQ(spawner->CanliSayisi(), 3);
    EXPECT_EQ(spawner->canlilar.back()->get<HealthSystem>()->maxHealth, 20);
}

TEST_F(Horde, AnExplodingMutantWarnsThenHurtsThePlayerAndEachNeighbourOnce)
{
    const Ref<HealthSystem> neighbour = addDummy({2.5f, 0, 0});
    neighbour->object()->add<SphereCollider>()->setCenter(axis::up * 0.5f);
    const Ref<Object> mutant = spawner->KopyaUret(walker, {1, 0, 1}, 1);
    mutant->add<MutantVaryant>()->Kur(MutantVaryant::Tur::Patlayan, mutant->get<EnemyAI>(),
                                      mutant->get<HealthSystem>(), walker, 1);
    kill(mutant);
    runSeconds(0.5f);
    EXPECT_TRUE(findObject("UyariHalkasi"));
    EXPECT_EQ(lost(health), 0);
    runSeconds(0.4f);
    EXPECT_EQ(lost(health), 18);
    EXPECT_EQ(lost(neighbour), 200);
    EXPECT_FALSE(findObject("UyariHalkasi"));
}

TEST_F(Horde, AFormationFillsOnlyTheRoomUnderTheCap)
{
    const Ref<SonsuzFormasyon> waves = run->object()->add<SonsuzFormasyon>();
    spawner->GEC_TAVAN = 7;
    waves->start(waves->Calistir(SonsuzFormasyon::Desen::Pense));
    runSeconds(1.3f);
    EXPECT_EQ(spawner->CanliSayisi(), 7);
    EXPECT_EQ(SonsuzFormasyon::BuKosuda, 1);
}

TEST_F(Horde, MergingGemsLosesNoExperience)
{
    for (int i = 0; i < 350; ++i)
        SonsuzElmas::Olustur({float(i), 0, 50}, 2);
    int total = 0;
    for (const Ref<SonsuzElmas>& gem : SonsuzElmas::Aktifler())
        total += gem->deger;
    EXPECT_EQ(countOf(SonsuzElmas::Aktifler()), SonsuzElmas::MAX_AKTIF);
    EXPECT_EQ(total, 700);
}

}  // namespace
