#include "player/zincir_kanca.h"

#include "campaign/story/zincir_cizici.h"
#include "content/props/chain_resource.h"
#include "enemies/tank_zombi.h"
#include "platform/physics/collider.h"
#include "platform/storage/prefs.h"
#include "player/boss_roles.h"
#include "shell/zaman_yonetici.h"
#include "support/arena.h"

namespace {

/// Stands in for a keeper rewinding itself: its brain is off for the whole rewind.
class Rewinding : public Component, public IZincirHedefi {
public:
    bool rewinding = false;

    void Begin()
    {
        rewinding = true;
        get<EnemyAI>()->setEnabled(false);
    }

    bool ZincireAcik() const override { return rewinding; }
};

/// A boss of little health.
class SmallBoss : public Component, public ICampaignBoss {};

class Hook : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        registerChainResource();
        ZincirKanca::Acik(true);
        hook = player->add<ZincirKanca>();
        hook->Firlatildi.subscribe(hook, [this] { ++throws; });
        hook->Saplandi.subscribe(hook, [this](Ref<EnemyAI> enemy) {
            stuck.push_back(enemy);
            stuckAt = clocks::now();
        });
        hook->Cekildi.subscribe(hook, [this](Ref<EnemyAI> enemy) { pulled.push_back(enemy); });
        runFrames();
    }

    /// Standing still, with `health` hit points.
    static Ref<EnemyAI> addStill(Vec3 feet, int health = 100, const Setup& setup = {})
    {
        return addEnemy(feet, [&](Object& root, EnemyAI& brain) {
            brain.sightRange = 0;
            brain.hearRange = 0;
            root.get<HealthSystem>()->maxHealth = health;
            root.get<HealthSystem>()->currentHealth = health;
            if (setup)
                setup(root, brain);
        });
    }

    void throwAndSettle()
    {
        hook->Tetikle();
        ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    }

    Ref<ZincirKanca> hook;
    int throws = 0;
    float stuckAt = 0;
    std::vector<Ref<EnemyAI>> stuck;
    std::vector<Ref<EnemyAI>> pulled;
};

TEST_F(Hook, ARewindingEnemyIsATargetWithItsBrainOffAndAnyOtherIsNot)
{
    const Ref<EnemyAI> keeper =
        addStill({0, 0, 6}, 100, [](Object& root, EnemyAI&) { root.add<Rewinding>(); });
    const Ref<EnemyAI> plain = addStill({0, 0, 6.5f});
    runFrames();
    plain->setEnabled(false);
    Vec3 aim{0};
    EXPECT_EQ(hook->HedefBul(aim), keeper);

    keeper->setEnabled(false);
    EXPECT_FALSE(hook->HedefBul(aim)) << "a brain switched off, and no rewind";
    keeper->get<Rewinding>()->rewinding = true;
    EXPECT_EQ(hook->HedefBul(aim), keeper);
    EXPECT_TRUE(ZincirKanca::GecerliHedef(keeper));
    EXPECT_FALSE(ZincirKanca::GecerliHedef(plain));

    healthOf(keeper)->TakeDamage(1000);
    EXPECT_FALSE(ZincirKanca::GecerliHedef(keeper)) << "the dead are no target, rewinding or not";
}

TEST_F(Hook, AHookInFlightHoldsOnToAnEnemyThatStartsToRewindAndDropsOneSwitchedOff)
{
    const Ref<EnemyAI> keeper =
        addStill({0, 0, 12}, 100, [](Object& root, EnemyAI&) { root.add<Rewinding>(); });
    runFrames();
    hook->Tetikle();
    runFrames(2);
    keeper->get<Rewinding>()->Begin();
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_EQ(stuck.front(), keeper);
    EXPECT_TRUE(keeper->Sersem());

    hook->BeklemeSifirla();
    const Ref<EnemyAI> plain = addStill({0, 0, 12.5f});
    keeper->get<Rewinding>()->rewinding = false;
    runFrames();
    hook->Tetikle();
    runFrames(2);
    plain->setEnabled(false);
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    EXPECT_EQ(stuck.size(), 1u) << "a brain switched off mid-flight, with no rewind, is dropped";
}

TEST_F(Hook, ALightEnemyIsYankedToThePlayersFeetAndAHeavyOneOnlyStunned)
{
    const Ref<EnemyAI> light = addStill({0, 0, 9}, 160);
    runFrames();
    throwAndSettle();
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_THAT(light->position(), isNear({0, 0, 2.1f}, 0.05f));
    EXPECT_TRUE(light->Sersem());
    EXPECT_EQ(healthOf(light)->currentHealth, 160 - hook->hasar);

    light->object()->setPosition({30, 0, 30});
    hook->BeklemeSifirla();
    const Ref<EnemyAI> heavy = addStill({0, 0, 9}, 161);
    runFrames();
    throwAndSettle();
    EXPECT_EQ(stuck.back(), heavy);
    EXPECT_EQ(pulled.size(), 1u);
    EXPECT_THAT(heavy->position(), isNear({0, 0, 9}, 0.05f));
}

TEST_F(Hook, HeavyIsMoreThanTheThresholdEnrageABossOrATank)
{
    struct Case {
        const char* what;
        int health;
        std::function<void(Object&, EnemyAI&)> dress;
        bool heavy;
    };
    const Case cases[] = {
        {"160 health", 160, {}, false},
        {"161 health", 161, {}, true},
        {"enrage", 100, [](Object&, EnemyAI& brain) { brain.enableEnrage = true; }, true},
        {"a boss", 100, [](Object& root, EnemyAI&) { root.add<SmallBoss>(); }, true},
        {"a tank", 100, [](Object& root, EnemyAI&) { root.add<TankZombi>(); }, true},
    };
    for (const Case& it : cases) {
        const Ref<EnemyAI> enemy = addStill({20, 0, 20}, it.health, it.dress);
        EXPECT_EQ(ZincirKanca::Agir(*enemy, 160), it.heavy) << it.what;
    }
}

TEST_F(Hook, TheAimConeNarrowsWithDistanceAndTheNearestAndFarthestAreNeverTargets)
{
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(5.5f, 30, 14), 22);
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(1, 30, 14), 30);
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(12, 30, 14), 14);

    // The enemy's middle, a metre up, is level with nothing: place it so that its centre lies
    // 5.5 m from the eye and 21 or 23 degrees off the line of sight.
    const Vec3 eyeAt = eye->position();
    const auto at = [&](float degrees, float metres) {
        const Vec3 centre = eyeAt + euler(0, degrees, 0) * axis::forward * metres;
        return centre - axis::up;
    };
    Vec3 aim{0};
    const Ref<EnemyAI> inside = addStill(at(21, 5.5f));
    runFrames();
    EXPECT_EQ(hook->HedefBul(aim), inside);
    inside->object()->setPosition(at(23, 5.5f));
    runFrames();
    EXPECT_FALSE(hook->HedefBul(aim));
    for (const float metres : {0.5f, 17.5f}) {
        inside->object()->setPosition(at(0, metres));
        runFrames();
        EXPECT_FALSE(hook->HedefBul(aim)) << metres << " m";
    }
}

TEST_F(Hook, AnOnlyTargetIsTheOneTargetAndWithoutItInReachTheHookMisses)
{
    const Ref<EnemyAI> straightAhead = addStill({0, 0, 6});
    const Ref<EnemyAI> aside = addStill({1.5f, 0, 6});
    runFrames();
    hook->yalnizHedef = aside;
    Vec3 aim{0};
    EXPECT_EQ(hook->HedefBul(aim), aside);

    aside->object()->setPosition({40, 0, 0});
    runFrames();
    throwAndSettle();
    EXPECT_EQ(throws, 1);
    EXPECT_TRUE(stuck.empty());
    EXPECT_THAT(straightAhead->position(), isNear({0, 0, 6}, 0.05f));
}

TEST_F(Hook, AHiddenMiddleWithAVisibleTopIsHookedJustBelowTheTop)
{
    const Ref<EnemyAI> enemy = addStill({0, 0, 8});
    // A wall up to 1.5 m, with the eye at 1.6 m: the middle at 1 m is hidden, 1.7 m is seen.
    const Ref<Object> wall = Object::create("Wall");
    wall->setPosition({0, 0.75f, 5});
    wall->add<BoxCollider>()->setSize({4, 1.5f, 0.3f});
    runFrames();
    Vec3 aim{0};
    ASSERT_EQ(hook->HedefBul(aim), enemy);
    const Bounds bounds = enemy->get<Collider>()->bounds();
    EXPECT_NEAR(aim.y, bounds.max().y - 0.3f, 1e-4f);
}

TEST_F(Hook, TheCooldownRunsFromTheThrowAndPressesThatCannotThrowDoNothing)
{
    EXPECT_FLOAT_EQ(ZincirKanca::BeklemeSuresi(5, 0.2f), 1);
    EXPECT_FLOAT_EQ(ZincirKanca::BeklemeSuresi(5, 0.01f), 0.2f);

    hook->beklemeCarpani = 0.2f;
    throwAndSettle();
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(hook->Hazir());
    EXPECT_GT(hook->BeklemeOrani(), 0);
    hook->Tetikle();
    EXPECT_EQ(throws, 1) << "cooling down";
    hook->BeklemeSifirla();
    EXPECT_EQ(hook->BeklemeOrani(), 0);
    EXPECT_TRUE(hook->Hazir());

    hook->kilit = true;
    hook->Tetikle();
    hook->kilit = false;
    ZamanYonetici::Durdur("test", true);
    runFrames();
    hook->Tetikle();
    ZamanYonetici::Durdur("test", false);
    runFrames();
    EXPECT_EQ(throws, 1) << "locked or paused";

    hook->Tetikle();
    hook->Tetikle();
    EXPECT_EQ(throws, 2) << "busy";
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    hook->BeklemeSifirla();
    health->TakeDamage(10'000);
    hook->Tetikle();
    EXPECT_EQ(throws, 2) << "dead";
}

TEST_F(Hook, TheUnlockIsStoredAndALockedHookIgnoresPresses)
{
    ZincirKanca::Acik(false);
    EXPECT_EQ(prefs::getInt(ZincirKanca::ANAHTAR, -1), 0);
    hook->Tetikle();
    EXPECT_EQ(throws, 0);
    ZincirKanca::Acik(true);
    EXPECT_EQ(prefs::getInt(ZincirKanca::ANAHTAR), 1);
    prefs::setInt(ZincirKanca::ANAHTAR, 2);
    EXPECT_FALSE(ZincirKanca::Acik()) << "only 1 unlocks";
}

TEST_F(Hook, AnEnemyOnALedgeIsLiftedOverItsEdgeAndOneBehindAPillarStopsShortOfIt)
{
    const Ref<Object> ledge = Object::create("Ledge");
    ledge->setPosition({0, 1, 9});
    ledge->add<BoxCollider>()->setSize({6, 2, 4});
    const Ref<EnemyAI> high = addStill({0, 2, 10.5f});
    runFrames();
    hook->Tetikle();
    ASSERT_TRUE(runUntil([&] { return !pulled.empty(); }, 3));
    EXPECT_THAT(high->position(), isNear({0, 0, 2.1f}, 0.05f));
    EXPECT_NEAR(clocks::now() - stuckAt, 0.07f + 0.48f, 0.04f) << "the bite, then 1.5 pulls";
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));

    high->object()->setPosition({40, 0, 40});
    destroyNow(ledge);
    hook->BeklemeSifirla();
    const Ref<Object> pillar = Object::create("Pillar");
    // Low enough that the enemy's top shows over it, high enough to stand in the pull's way.
    pillar->setPosition({0, 0.95f, 5});
    pillar->add<BoxCollider>()->setSize({0.6f, 0.9f, 0.6f});
    const Ref<EnemyAI> low = addStill({0, 0, 9});
    runFrames();
    throwAndSettle();
    ASSERT_EQ(pulled.size(), 2u);
    EXPECT_NEAR(low->position().z, 5.3f + 0.3f + 0.25f, 0.1f);
}

TEST_F(Hook, ItsChainIsDrawnFromTheHandToTheHookOnlyWhileAThrowRuns)
{
    const Ref<ZincirCizici> chain = findFirst<ZincirCizici>();
    ASSERT_TRUE(chain && chain->Hazir());
    addStill({0, 0, 10}, 500);
    runFrames();
    EXPECT_TRUE(chain->Halkalar().empty());
    hook->Tetikle();
    runFrames(3);
    EXPECT_FALSE(chain->Halkalar().empty());
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    runFrames();
    EXPECT_TRUE(chain->Halkalar().empty());
    EXPECT_FALSE(findObject("ZincirKanca_Uc"));
}

}  // namespace
