#include "campaign/chapter6/arena_girisi.h"
#include "campaign/chapter6/bolge_tetik.h"
#include "campaign/chapter6/level6_hedef_rehberi.h"
#include "campaign/chapter6/meydan_kapisi.h"
#include "campaign/chapter6/rumetadra.h"
#include "campaign/chapter6/zaman_donmus.h"
#include "content/props/chain_resource.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "platform/ui/inspection.h"
#include "player/zincir_kanca.h"
#include "support/arena.h"

namespace {

using Desen = Rumetadra::Desen;

struct ChoiceCase {
    std::string name;
    Rumetadra::Secim secim;
    Desen expected;
};

class JudgeChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(JudgeChoice, TheFirstPatternDueIsChosen)
{
    EXPECT_EQ(Rumetadra::Sec(GetParam().secim), GetParam().expected);
}

constexpr float later = 99;

INSTANTIATE_TEST_SUITE_P(
    Rules, JudgeChoice,
    testing::Values(ChoiceCase{"NothingDue",
                               {.simdi = 1,
                                .mesafe = 10,
                                .sonrakiYelkovan = 0,
                                .sonrakiHalka = later,
                                .sonrakiSalvo = later,
                                .sonrakiCagirma = later},
                               Desen::Yok},
                    ChoiceCase{"TheSweepOnlyInTheSecondPhaseAndBeforeTheLeap",
                               {.simdi = 10, .ikinciFaz = true, .sicramaHazir = true, .mesafe = 12},
                               Desen::Yelkovan},
                    ChoiceCase{"TheLeapBeforeADueRing",
                               {.simdi = 10, .sicramaHazir = true, .sonrakiYelkovan = later},
                               Desen::Sicrama},
                    ChoiceCase{"NoSalvoAtFiveMetres",
                               {.simdi = 10,
                                .mesafe = 5,
                                .sonrakiHalka = later,
                                .sonrakiSalvo = 0,
                                .sonrakiCagirma = later},
                               Desen::Yok},
                    ChoiceCase{
                        "ASalvoJustBeyondFive",
                        {.simdi = 10, .mesafe = 5.01f, .sonrakiHalka = later, .sonrakiCagirma = 0},
                        Desen::Salvo},
                    ChoiceCase{"TheSummonLast",
                               {.simdi = 10, .mesafe = 3, .sonrakiHalka = later, .sonrakiSalvo = 0},
                               Desen::Cagirma}),
    [](const auto& test) { return test.param.name; });

TEST(JudgeSweep, TheHandsArcCatchesBearingsItPassesAndWrapsRoundTheBack)
{
    struct Case {
        float from, to, target;
        bool caught;
    };
    const Case cases[] = {{0, 10, 5, true},       {0, 10, 11, false},     {10, 0, 5, true},
                          {10, 0, -1, false},     {175, 185, -178, true}, {185, 175, -178, true},
                          {175, 185, 170, false}, {-90, -80, 260, false}, {350, 370, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Rumetadra::AciGecti(c.from, c.to, c.target), c.caught)
            << c.from << " to " << c.to << " over " << c.target;
}

TEST(JudgeBar, TheFillEasesTowardTheHealthAndLandsOnIt)
{
    EXPECT_FLOAT_EQ(Rumetadra::BarAdimi(1, 0.5f, 1), 0.5f);
    const float f = Rumetadra::BarAdimi(1, 0.5f, 0.01f);
    EXPECT_NEAR(f, 1 - 0.5f * 0.09f - 0.009f, 1e-5f);
    EXPECT_FLOAT_EQ(Rumetadra::BarAdimi(0.5f, 0.5f, 0.01f), 0.5f);
}

TEST(JudgeSupplies, OnTheCentreTheyFallFourteenBackAndNineToEachSide)
{
    const Vec3 c{125, 0, 226};
    EXPECT_THAT(Rumetadra::TakviyeNoktasi(c, c, -1), isNear(c + Vec3(-9, 0, -14)));
    EXPECT_THAT(Rumetadra::TakviyeNoktasi(c, c, 1), isNear(c + Vec3(9, 0, -14)));
    // Off the centre, back is away from him.
    EXPECT_THAT(Rumetadra::TakviyeNoktasi(c, c + Vec3(10, 0, 0), 1), isNear(c + Vec3(-14, 0, -9)));
}

/// The judge asleep 6 m ahead on a baked floor, the square round him, and the player 40 m off.
class Judge : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        bakeMesh();
        player->setPosition({0, 0, -40});
        ui::overlay("Canvas", 0);
        barrier = Object::create("Bariyer");
        barrier->setPosition({0, 0, -25});
        exitPortal = Object::create("Cikis");
        exitPortal->setActive(false);
        brain = addEnemy({0, 0, 6}, [&](Object& root, EnemyAI& it) {
            root.name = "Rumetadra";
            it.hareketKilidi = true;
            it.canBeStaggered = false;
            root.get<HealthSystem>()->maxHealth = root.get<HealthSystem>()->currentHealth = 1000;
            root.add<Rumetadra>([&](Rumetadra& j) {
                j.arenaMerkez = {0, 0, 3};
                j.arenaBariyeri = barrier;
                j.acilacak = {exitPortal};
            });
        });
        judge = brain->get<Rumetadra>();
        runFrames(2);
    }

    /// Walks the player in and waits for the intro to end.
    void wake()
    {
        player->setPosition({0, 0, 0});
        ASSERT_TRUE(runUntil([&] { return judge->savasAktif && !judge->Mesgul(); }, 20));
    }

    static int named(std::string_view name)
    {
        int count = 0;
        for (const Ref<Object>& root : rootObjects())
            count += root->name == name && root->isActive();
        return count;
    }

    Ref<Object> barrier;
    Ref<Object> exitPortal;
    Ref<EnemyAI> brain;
    Ref<Rumetadra> judge;
};

}  // namespace

// Shot from beyond his reach while he waits, he loses nothing: his death would open the exit
// without a fight. His fight makes him mortal.
TEST_F(Judge, HeCannotBeHurtUntilHisFightBegins)
{
    const Ref<HealthSystem> can = healthOf(brain);
    can->TakeDamage(5000);
    runFrames(2);
    EXPECT_EQ(can->currentHealth, 1000);
    EXPECT_FALSE(exitPortal->isActiveSelf());
    wake();
    can->TakeDamage(100);
    EXPECT_EQ(can->currentHealth, 900);
}

// An enemy inside the square holds his wake back; he wakes once it has died, and an enemy on the
// entry side of the barrier never held him.
TEST_F(Judge, AnEnemyInTheSquareHoldsTheWakeBackUntilItDies)
{
    const auto held = [](Object&, EnemyAI& it) { it.hareketKilidi = true; };
    const Ref<EnemyAI> inside = addEnemy({10, 0, 10}, held);
    const Ref<EnemyAI> outside = addEnemy({0, 0, -25.6f}, held);
    runFrames(1);
    player->setPosition({0, 0, 0});
    runSeconds(1);
    EXPECT_FALSE(judge->savasAktif);
    EXPECT_TRUE(judge->ArenaDusmaniVar());
    healthOf(inside)->TakeDamage(99999);
    runFrames(2);
    EXPECT_FALSE(judge->ArenaDusmaniVar());
    EXPECT_TRUE(judge->savasAktif);
    EXPECT_TRUE(barrier->isActiveSelf());
    EXPECT_TRUE(outside);
}

// Whatever stops all his sequences stops a growing shock ring's too, and the ring must not stay
// on the floor for good.
class JudgeStopped : public Judge, public testing::WithParamInterface<bool> {};

TEST_P(JudgeStopped, LiveShockRingsGoWithHisSequences)
{
    wake();
    judge->start(judge->SokHalkasi(judge->position(), 9, {1, 1, 1, 1}));
    runFrames(3);
    ASSERT_EQ(named("RumetadraSok"), 1);
    if (GetParam())
        judge->InfazBasladi();
    else
        healthOf(brain)->TakeDamage(99999);
    runFrames(2);
    EXPECT_EQ(named("RumetadraSok"), 0);
}

INSTANTIATE_TEST_SUITE_P(ByTheFinisherOrHisDeath, JudgeStopped, testing::Bool());

namespace {

enum class Kirma { Yok, Zincir, Hasar };

struct RewindCase {
    std::string name;
    Kirma kirma;
    int healed;
    bool helpless;
};

class JudgeRewind : public Judge, public testing::WithParamInterface<RewindCase> {};

}  // namespace

// The rewind heals 22 % unless it is broken; broken by the chain it leaves him helpless for a
// while, broken by a tenth of his health in damage it does not.
TEST_P(JudgeRewind, ItHealsUnlessBrokenAndOnlyTheChainLeavesHimHelpless)
{
    wake();
    const Ref<HealthSystem> can = healthOf(brain);
    can->TakeDamage(can->currentHealth - 340);
    ASSERT_TRUE(runUntil([&] { return judge->geriSariyor; }, 10));
    EXPECT_FALSE(brain->isEnabled());
    runSeconds(0.5f);
    if (GetParam().kirma == Kirma::Zincir)
        judge->ZincirSaplandi(brain);
    if (GetParam().kirma == Kirma::Hasar)
        can->TakeDamage(100);
    const int after = can->currentHealth;
    ASSERT_TRUE(runUntil([&] { return !judge->geriSariyor; }, 4));
    EXPECT_EQ(can->currentHealth, after + GetParam().healed);
    EXPECT_EQ(judge->Mesgul(), GetParam().helpless);
    EXPECT_EQ(brain->isEnabled(), !GetParam().helpless);
    if (!GetParam().helpless)
        return;
    runSeconds(2);
    EXPECT_FALSE(brain->isEnabled());
    EXPECT_TRUE(runUntil([&] { return brain->isEnabled(); }, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Breaks, JudgeRewind,
                         testing::Values(RewindCase{"Unbroken", Kirma::Yok, 220, false},
                                         RewindCase{"ByTheChain", Kirma::Zincir, 0, true},
                                         RewindCase{"ByDamage", Kirma::Hasar, 0, false}),
                         [](const auto& test) { return test.param.name; });

// The player's own hook takes him for its target while he rewinds with his brain off, and its
// strike breaks the rewind; before that, asleep with his brain off, he is no target.
TEST_F(Judge, TheHookCatchesHimInHisRewindAndBreaksIt)
{
    registerChainResource();
    ZincirKanca::Acik(true);
    const Ref<ZincirKanca> hook = player->add<ZincirKanca>();
    runFrames(2);
    EXPECT_FALSE(ZincirKanca::GecerliHedef(brain));
    wake();
    const Ref<HealthSystem> can = healthOf(brain);
    can->TakeDamage(can->currentHealth - 340);
    ASSERT_TRUE(runUntil([&] { return judge->geriSariyor; }, 10));
    ASSERT_FALSE(brain->isEnabled());
    EXPECT_TRUE(ZincirKanca::GecerliHedef(brain));
    ASSERT_TRUE(hook->Hazir()) << "the rewind ends the hook's cooldown";
    hook->Tetikle();
    ASSERT_TRUE(runUntil([&] { return !judge->geriSariyor; }, 4));
    EXPECT_TRUE(judge->ZincirKesti());
    EXPECT_LT(can->currentHealth, 340) << "a broken rewind heals nothing";
}

// The chain outside a rewind, or on another enemy, breaks nothing.
TEST_F(Judge, TheChainBreaksOnlyHisOwnRewind)
{
    wake();
    judge->ZincirSaplandi(brain);
    EXPECT_FALSE(judge->ZincirKesti());
}

// His fall opens the exits and completes nothing itself; the barrier goes.
TEST_F(Judge, HisFallOpensTheExitsAndTakesTheBarrier)
{
    wake();
    healthOf(brain)->TakeDamage(99999);
    EXPECT_TRUE(judge->Bitti());
    EXPECT_TRUE(exitPortal->isActiveSelf());
    EXPECT_FALSE(barrier->isActiveSelf());
    EXPECT_TRUE(runUntil([&] { return !brain; }, 5));
}

// The clock's arms spin at their own speeds times the factor, whatever factors came before.
TEST_F(Judge, TheTowersFactorsApplyToTheSpinsTheSceneGave)
{
    const Ref<Object> tower = Object::create("SaatKulesi");
    const Ref<Object> arm = Object::create("Kol", tower);
    const Ref<ZamanDonmus> spin = arm->add<ZamanDonmus>([](ZamanDonmus& it) {
        it.donusHizi = {0, 0, 5};
        it.salinim = 0;
    });
    const Ref<Light> light = addPointLight(Object::create("Isik", tower), colors::white, 2, 10);
    judge->KuleBul();
    judge->KolHizi(40);
    judge->KolHizi(0);
    EXPECT_EQ(spin->donusHizi, Vec3(0));
    judge->KolHizi(-90);
    EXPECT_EQ(spin->donusHizi, Vec3(0, 0, -450));
    judge->KuleIsigi(2.5f, Rumetadra::ALTIN);
    judge->KuleIsigi(1.4f, Rumetadra::ALTIN);
    EXPECT_FLOAT_EQ(light->intensity, 2.8f);
    const Vec3 before = arm->localPosition();
    runSeconds(0.5f);
    EXPECT_EQ(arm->localPosition(), before);
}

// Stepping into the square seals it: the barrier rises and the enemies that chased the player up to
// it dissolve; those asleep outside and those inside the square stay. It seals once.
TEST_F(Judge, TheEntranceDissolvesOnlyTheChasersLeftOutside)
{
    const Ref<EnemyAI> chaser = addEnemy({5, 0, -36});
    const Ref<EnemyAI> sleeper = addEnemy({-28, 0, -36});
    const Ref<EnemyAI> inside = addEnemy({8, 0, 12});
    runFrames(1);
    chaser->ZorlaAggro();
    inside->ZorlaAggro();
    const Ref<Object> mouth = Object::create("ArenaGirisi");
    mouth->setPosition({0, 1.5f, -22});
    const Ref<ArenaGirisi> seal =
        mouth->add<ArenaGirisi>([&](ArenaGirisi& it) { it.boss = judge; });
    seal->Muhurle();
    EXPECT_TRUE(barrier->isActiveSelf());
    runSeconds(1.5f);
    EXPECT_TRUE(!chaser || !chaser->object()->isActive());
    EXPECT_FALSE(healthOf(sleeper)->IsDead());
    EXPECT_FALSE(healthOf(inside)->IsDead());
    barrier->setActive(false);
    seal->Muhurle();
    EXPECT_FALSE(barrier->isActiveSelf());
}

// The gate raises the barrier that the judge lowered as he was made, and lowers it once the
// guards of its zone are dead.
TEST_F(Judge, TheGateHoldsTheBarrierUntilItsGuardsAreDead)
{
    const Ref<Object> guards = Object::create("Muhafizlar");
    const Ref<EnemyAI> guard = addEnemy({0, 0, -36}, [](Object&, EnemyAI& it) {
        it.sightRange = 0;
        it.hearRange = 0;
        it.attackDamage = 0;
    });
    guard->object()->setParent(guards);
    const Ref<Object> box = Object::create("Bolge");
    box->setPosition({0, 1, -40});
    box->add<BoxCollider>()->setSize({6, 2, 6});
    const Ref<BolgeTetik> zone =
        box->add<BolgeTetik>([&](BolgeTetik& it) { it.acilacak = {guards}; });
    const Ref<MeydanKapisi> gate =
        Object::create("MeydanKapisi")->add<MeydanKapisi>([&](MeydanKapisi& it) {
            it.boss = judge;
            it.muhafizTetigi = zone;
        });
    runFrames(3);
    EXPECT_TRUE(zone->Tetiklendi());
    EXPECT_TRUE(barrier->isActiveSelf());
    healthOf(guard)->TakeDamage(99999);
    runFrames(2);
    EXPECT_TRUE(gate->Acildi());
    EXPECT_FALSE(barrier->isActiveSelf());
}

// The city's guide stands at the top of the HUD, where his bar's name goes while he fights: it
// steps down clear of the name, and back once the bar is gone.
TEST_F(Judge, TheCitysGuideStandsClearOfHisBarsName)
{
    // The level names him so, and the guide finds him by it.
    brain->object()->name = "Rumetadra";
    const Ref<Level6HedefRehberi> guide = Object::create("Rehber")->add<Level6HedefRehberi>();
    runFrames(2);
    const auto bounds = [](const Ref<Object>& o) { return ui::seenBounds(*o).value_or(Rect{}); };
    const auto place = [&] { return guide->Kok()->get<UiRect>()->anchoredPosition; };
    const Vec2 before = place();
    wake();
    player->setPosition({0, 0, -12});
    runFrames(2);
    ASSERT_TRUE(guide->Kok()->isActive());
    EXPECT_FALSE(bounds(guide->Kok()).overlaps(bounds(judge->BarKok())));
    healthOf(brain)->TakeDamage(99999);
    runFrames(2);
    EXPECT_EQ(place(), before);
}

// A chaser exactly half a metre past the barrier's line is inside, one just short of it outside.
TEST(JudgeEntrance, TheEntrySideEndsHalfAMetrePastTheBarrier)
{
    EXPECT_FALSE(ArenaGirisi::GirisTarafinda(190.5f, 190));
    EXPECT_TRUE(ArenaGirisi::GirisTarafinda(190.49f, 190));
}
