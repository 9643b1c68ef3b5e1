#include "endless/core/sonsuz_davranis.h"

#include "endless/core/sonsuz_oto_ates.h"
#include "support/bare_player.h"

namespace {

class Passives : public BarePlayer {
    void addControls() override {}
};

using AutoAim = Passives;

}  // namespace

TEST_F(Passives, MultipliersStackAndLowHealthIsStrictlyBelowThirtyPercent)
{
    SonsuzDavranis::Nisanci = 1;
    SonsuzDavranis::SonMermi = 2;
    SonsuzDavranis::Sogukkanli = 2;
    health->currentHealth = 30;
    EXPECT_FLOAT_EQ(SonsuzDavranis::VurusCarpani(true, true), 5.4f);
    health->currentHealth = 29;
    EXPECT_FLOAT_EQ(SonsuzDavranis::VurusCarpani(false, false), 1.4f);
}

TEST_F(Passives, LifeStealKeepsFractionsAndStopsAtItsBudgetForTheSecond)
{
    SonsuzDavranis::KanVergisi = 1;
    health->currentHealth = 50;
    const Ref<HealthSystem> dummy = addDummy({0, 0, 5});
    SonsuzDavranis::HasarSonrasi(dummy, 100, true);
    EXPECT_EQ(health->currentHealth, 51);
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
    EXPECT_TRUE(isHead(plain, {0, 1.61f, 0}));
    EXPECT_FALSE(isHead(plain, {0, 1.59f, 0}));

    const Ref<HealthSystem> crouched = addDummy({3, 0, 5});
    Object::create("Rig:Head", crouched->object())->setLocalPosition({0, 1, 0});
    EXPECT_TRUE(isHead(crouched, {0.3f, 0.8f, 0}));
    EXPECT_FALSE(isHead(crouched, {0.4f, 1, 0}));
    EXPECT_FALSE(isHead(crouched, {0, 1.9f, 0}));
}

TEST_F(AutoAim, SeesLivingEnemiesInItsConeAndNotBehindWalls)
{
    const Ref<SonsuzOtoAtes> aim = player->add<SonsuzOtoAtes>();
    const Ref<HealthSystem> dummy = addDummy({0, 0, 50});
    const auto seesAt = [&](float degrees, float metres) {
        dummy->object()->setPosition(euler(0, degrees, 0) * axis::forward * metres);
        return aim->HedefVar();
    };
    EXPECT_TRUE(seesAt(0, 50));
    EXPECT_TRUE(seesAt(7, 50));
    EXPECT_FALSE(seesAt(9, 50));
    EXPECT_FALSE(seesAt(0, 57));

    dummy->currentHealth = 0;
    EXPECT_FALSE(seesAt(0, 20));
    dummy->currentHealth = 1;
    addBlock({0, 2, 10}, {20, 4, 1});
    EXPECT_FALSE(seesAt(0, 20));
    EXPECT_FALSE(seesAt(5, 20));
}
