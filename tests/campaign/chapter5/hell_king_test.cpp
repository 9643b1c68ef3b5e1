#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/cehennem_tahti.h"
#include "campaign/chapter5/kral_cehennem.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/ribbon.h"
#include "platform/ui/builder.h"
#include "support/arena.h"
#include "support/held_axe.h"

namespace {

using Saldiri = KralCehennem::Saldiri;

struct ChoiceCase {
    std::string name;
    KralCehennem::Secim secim;
    Saldiri expected;
};

class HellKingChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(HellKingChoice, TheFirstRuleThatHoldsChoosesTheAttack)
{
    EXPECT_EQ(KralCehennem::Sec(GetParam().secim), GetParam().expected);
}

constexpr float full = 99;

INSTANTIATE_TEST_SUITE_P(
    Rules, HellKingChoice,
    testing::Values(
        ChoiceCase{"NothingReadyLeavesTheBrainToChase", {.d = 3}, Saldiri::Yok},
        ChoiceCase{"TheLaserComesFirstInPhaseThree",
                   {.faz = 3,
                    .d = 3,
                    .komboT = full,
                    .cemberT = full,
                    .minyonT = full,
                    .slamT = full,
                    .lazerT = 14},
                   Saldiri::Lazer},
        ChoiceCase{"NoLaserBeforePhaseThree", {.faz = 2, .d = 30, .lazerT = full}, Saldiri::Yok},
        ChoiceCase{"ZombiesComeInPhaseThreeEmbersInPhaseTwo",
                   {.faz = 3, .d = 30, .minyonT = 12},
                   Saldiri::ZombiMinyon},
        ChoiceCase{"EmbersInPhaseTwo", {.faz = 2, .d = 30, .minyonT = 12}, Saldiri::EmberMinyon},
        ChoiceCase{"WithoutZombiesAPhaseThreeCallDoesNotBlock",
                   {.faz = 3, .d = 8, .zombiVar = false, .cemberT = 11, .minyonT = full},
                   Saldiri::AlevCemberi},
        ChoiceCase{
            "TheFireRingReachesNineMetres", {.faz = 2, .d = 9.01f, .cemberT = full}, Saldiri::Yok},
        ChoiceCase{"PhaseOneHasNoRingOrSlam",
                   {.faz = 1, .d = 3, .cemberT = full, .slamT = full},
                   Saldiri::Yok},
        ChoiceCase{"TheSlamReachesSevenMetres", {.faz = 2, .d = 7, .slamT = 9.5f}, Saldiri::Slam},
        ChoiceCase{"WithoutABoneTheSalvoIsPassedOver",
                   {.d = 10, .kemikVar = false, .dashT = 7.5f, .salvoT = full},
                   Saldiri::Dash},
        ChoiceCase{"PhaseOneChargesEverySevenAndAHalf",
                   {.faz = 1, .d = 6.5f, .dashT = 7.4f},
                   Saldiri::Yok},
        ChoiceCase{"LaterPhasesChargeEverySixPointTwo",
                   {.faz = 2, .d = 6.5f, .dashT = 6.2f},
                   Saldiri::Dash},
        ChoiceCase{"TheComboReachesTheBrainsRangeAndTwoMetresMore",
                   {.faz = 2, .d = 5.4f, .menzil = 3.2f, .komboT = 4.4f},
                   Saldiri::Kombo},
        ChoiceCase{"PhaseOneCombosOnlyEveryFiveSeconds",
                   {.faz = 1, .d = 3, .komboT = 4.9f},
                   Saldiri::Yok}),
    [](const auto& test) { return test.param.name; });

TEST(HellKingShield, ItGivesBackHalfOfEachFramesLossRoundedToEvenBelowFiveHundred)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},     {2, 1},   {3, 2},   {5, 2},
                                         {7, 4}, {499, 250}, {500, 0}, {600, 0}, {-4, 0}};
    for (const auto& [loss, back] : cases)
        EXPECT_EQ(KralCehennem::KalkanIadesi(loss), back) << loss;
}

// A second inside the beam costs the same at any frame rate: 2 a frame at 60, 4 a frame at 30,
// 2 every other frame at 120; nothing while no time passes, and nothing from 0.95 m out.
TEST(HellKingLaser, TheBeamHurtsAsMuchASecondAtAnyFrameRateAndOnlyNearIt)
{
    struct Case {
        float kare;
        int kareler;
        float mesafe;
        int toplam;
    };
    const Case cases[] = {{1 / 60.f, 1, 0.5f, 2},      {1 / 60.f, 60, 0.5f, 120},
                          {1 / 30.f, 30, 0.5f, 120},   {1 / 120.f, 1, 0.5f, 1},
                          {1 / 120.f, 120, 0.5f, 120}, {1 / 144.f, 144, 0.5f, 120},
                          {0, 600, 0.5f, 0},           {1 / 60.f, 60, 0.95f, 0}};
    for (const Case& c : cases) {
        float birikim = 0;
        int toplam = 0;
        for (int i = 0; i < c.kareler; ++i)
            toplam += KralCehennem::LazerHasari(c.kare, c.mesafe, birikim);
        EXPECT_EQ(toplam, c.toplam) << 1 / std::max(c.kare, 1e-6f) << " fps, " << c.kareler;
    }
}

/// A king awake and fighting 3 m ahead of the player on open ground, where his intro's leap put
/// him. His brain is held in place, so that the distance stays.
class HellKing : public Arena {
protected:
    void SetUp() override
    {
        addKing();
        ASSERT_TRUE(runUntil([&] { return king->SavasBasladi() && !king->Mesgul(); }, 20));
        runSeconds(1.2f);
    }

    void addKing()
    {
        Arena::SetUp();
        bakeMesh();
        centre = Object::create("ArenaMerkez");
        centre->setPosition({0, 0, 3});
        barrier = Object::create("GirisBariyer");
        door = Object::create("KapiBariyer");
        brain = addEnemy({0, 0, 6}, [&](Object& root, EnemyAI& it) {
            root.name = "KralCehennem";
            it.hareketKilidi = true;
            it.canBeStaggered = false;
            it.staggerDuration = 7;
            root.get<NavAgent>()->speed = 3;
            root.get<HealthSystem>()->maxHealth = root.get<HealthSystem>()->currentHealth = 1000;
            root.add<KralCehennem>();
        });
        king = brain->get<KralCehennem>();
        king->arenaMerkez = centre;
        king->girisBariyer = barrier;
        king->olumdeKaldir = {door};
        const Ref<Object> minion = Object::createTemplate("Minyon");
        minion->add<HealthSystem>();
        king->emberMinyonPrefab = minion;
    }

    /// Takes him down to `share` of his health and waits for the phase switches to end.
    void woundTo(float share)
    {
        const Ref<HealthSystem> can = healthOf(brain);
        can->TakeDamage(can->currentHealth - int(share * float(can->maxHealth)));
        runFrames(2);
        ASSERT_TRUE(runUntil([&] { return !king->Mesgul(); }, 5));
    }

    static int named(std::string_view name)
    {
        int count = 0;
        for (const Ref<Object>& root : rootObjects())
            count += root->name == name && root->isActive();
        return count;
    }

    Ref<Object> centre;
    Ref<Object> barrier;
    Ref<Object> door;
    Ref<EnemyAI> brain;
    Ref<KralCehennem> king;
};

}  // namespace

// The running brain writes its agent's speed from its own in every frame, so the quickening of the
// second phase goes to the brain's own speed, or it would be lost by the next frame.
TEST_F(HellKing, TheSecondPhaseQuickensTheBrainsOwnSpeed)
{
    EXPECT_FLOAT_EQ(brain->TabanHiz(), 3);
    woundTo(0.69f);
    EXPECT_EQ(king->Faz(), 2);
    EXPECT_NEAR(brain->TabanHiz(), 3 * 1.35f, 1e-4f);
    runSeconds(0.5f);
    EXPECT_NEAR(brain->TabanHiz(), 3 * 1.35f, 1e-4f);
}

// Paused in the moment the sweeping beam crosses the player, frame after frame: nothing more is
// lost, and the sweep goes on hurting once the game runs again.
TEST_F(HellKing, PausingInsideTheLaserNeverHurts)
{
    woundTo(0.34f);
    EXPECT_TRUE(king->Korumali());
    king->SaldiriBaslat(Saldiri::Lazer);
    ASSERT_EQ(named("GozLazer"), 1);
    player->setPosition({0, 0, -1.5f});
    const int before = health->currentHealth;
    ASSERT_TRUE(runUntil([&] { return health->currentHealth < before; }, 4));
    const int hit = health->currentHealth;
    clocks::setScale(0);
    runSeconds(3);
    EXPECT_EQ(health->currentHealth, hit);
    clocks::setScale(1);
    runFrames(1);
    EXPECT_LT(health->currentHealth, hit);
}

// Dead in the middle of his sweep, his beam goes at once and hurts no more, and the sweep's end
// neither slows his animator nor staggers him, however low he was.
TEST_F(HellKing, HisDeathStopsTheSweepAndTakesTheBeam)
{
    woundTo(0.11f);
    king->SaldiriBaslat(Saldiri::Lazer);
    player->setPosition({0, 0, -1.5f});
    ASSERT_TRUE(runUntil([&] { return health->currentHealth < health->maxHealth; }, 4));
    const Ref<Animator> anim = brain->getInChildren<Animator>();
    healthOf(brain)->TakeDamage(99999);
    ASSERT_TRUE(king->Oldu());
    runFrames(2);
    EXPECT_EQ(named("GozLazer"), 0);
    const int after = health->currentHealth;
    runSeconds(9);
    EXPECT_EQ(health->currentHealth, after);
    // His fall plays at its own speed, which the death set.
    if (anim)
        EXPECT_EQ(anim->speed, 1);
    if (brain)
        EXPECT_FALSE(brain->IsStaggered());
}

// What he had under way when he died ends with him, and what it drew goes: no ring widens and no
// blow falls from a dead king.
class HellKingDiesMidAttack : public HellKing, public testing::WithParamInterface<Saldiri> {};

TEST_P(HellKingDiesMidAttack, TheAttackEndsAndItsObjectsGo)
{
    woundTo(0.5f);
    player->setPosition({0, 0, 1});
    king->SaldiriBaslat(GetParam());
    runSeconds(0.3f);
    ASSERT_TRUE(king->Mesgul());
    const int before = health->currentHealth;
    healthOf(brain)->TakeDamage(99999);
    runFrames(2);
    EXPECT_FALSE(king->Mesgul());
    for (const char* drawn : {"TehlikeHalkasi", "SokDalgasi", "AlevTelegraf", "AlevHalka"})
        EXPECT_EQ(named(drawn), 0) << drawn;
    const std::size_t living = findAll<HealthSystem>().size();
    runSeconds(3);
    EXPECT_EQ(health->currentHealth, before);
    EXPECT_EQ(findAll<HealthSystem>().size(), living);
}

INSTANTIATE_TEST_SUITE_P(Attacks, HellKingDiesMidAttack,
                         testing::Values(Saldiri::Kombo, Saldiri::Dash, Saldiri::Slam,
                                         Saldiri::AlevCemberi, Saldiri::EmberMinyon));

// The minions he called up die with him; an enemy of the room's own lives on.
TEST_F(HellKing, WhatHeCalledUpDiesWithHimAndNothingElse)
{
    woundTo(0.5f);
    const Ref<HealthSystem> bystander = Object::create("Bekci")->add<HealthSystem>();
    king->SaldiriBaslat(Saldiri::EmberMinyon);
    ASSERT_TRUE(runUntil([&] { return !king->Mesgul(); }, 3));
    std::vector<Ref<HealthSystem>> called;
    for (const Ref<HealthSystem>& can : findAll<HealthSystem>())
        if (can->object()->name.starts_with("Minyon"))
            called.push_back(can);
    ASSERT_EQ(called.size(), 2u);

    healthOf(brain)->TakeDamage(99999);
    runFrames(2);
    for (const Ref<HealthSystem>& can : called)
        EXPECT_TRUE(!can || can->IsDead());
    EXPECT_FALSE(bystander->IsDead());
}

// Without a hook his death reports the victory; with one, the hook runs in its place. Either way
// both barriers of the throne room go.
TEST_F(HellKing, HisDeathRunsTheLevelsHookAndTakesBothBarriers)
{
    ASSERT_TRUE(barrier->isActiveSelf());
    int calls = 0;
    king->olumKancasi = [&calls] { ++calls; };
    healthOf(brain)->TakeDamage(99999);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(barrier->isActiveSelf());
    EXPECT_FALSE(door->isActiveSelf());
    ASSERT_TRUE(runUntil([&] { return !brain; }, 14));
}

// Half of each hit under the shield comes back to him; a hit in the window after the sweep passes
// in full.
TEST_F(HellKing, TheShieldHalvesHitsUntilTheSweepEnds)
{
    woundTo(0.34f);
    const Ref<HealthSystem> can = healthOf(brain);
    const int start = can->currentHealth;
    can->TakeDamage(40);
    runFrames(1);
    EXPECT_EQ(can->currentHealth, start - 20);
    player->setPosition({0, 0, -30});
    king->SaldiriBaslat(Saldiri::Lazer);
    ASSERT_TRUE(runUntil([&] { return !king->Korumali() && named("GozLazer") == 0; }, 5));
    const int open = can->currentHealth;
    can->TakeDamage(40);
    runFrames(1);
    EXPECT_EQ(can->currentHealth, open - 40);
}

// In a hell that collapses behind him his death starts the collapse, and the door of his throne
// room opens, instead of the level ending.
TEST_F(HellKing, HisDeathStartsTheScenesCollapseAndOpensTheDoor)
{
    const Ref<CehennemCokusu> cokus = Object::create("CehennemCokusu")->add<CehennemCokusu>();
    const Ref<Object> doorBarrier = Object::create("Bariyer");
    Object::create("TahtOdasiKapisi")->add<TahtOdasiKapisi>()->bariyer = doorBarrier;
    runFrames();
    ASSERT_FALSE(cokus->Basladi());
    healthOf(brain)->TakeDamage(99999);
    EXPECT_TRUE(cokus->Basladi());
    EXPECT_FALSE(doorBarrier->isActiveSelf());
}

namespace {

/// The same king, still asleep on his seat when the test begins, and a player who is shielded by
/// something else, or not.
class HellKingAsleep : public HellKing, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { addKing(); }
};

}  // namespace

// No hit reaches the player while the throne room wakes, and afterwards he has the shield he had
// before: a player shielded by something else stays shielded.
TEST_P(HellKingAsleep, TheIntroShieldsThePlayerAndGivesBackWhatHeHad)
{
    health->invulnerable = GetParam();
    ASSERT_TRUE(runUntil([&] { return king->SavasBasladi(); }, 2));
    runFrames(2);
    EXPECT_TRUE(health->invulnerable);
    ASSERT_TRUE(runUntil([&] { return !king->Mesgul(); }, 20));
    EXPECT_EQ(health->invulnerable, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shielded, HellKingAsleep, testing::Bool());

// The long first flight belongs to the first place in the list: with that place empty, the statue
// in the second is reached by the short flight, and bows 0.7 + 0.85 + 0.45 s into the intro.
TEST_F(HellKingAsleep, TheFirstFlightIsTheFirstPlacesEvenWhenItIsEmpty)
{
    const Ref<Object> statue = createShape(Shape::Cube, "Heykel");
    statue->setPosition({6, 0, 3});
    king->bossHeykelleri = {nullptr, statue};
    const Quat upright = statue->rotation();
    ASSERT_TRUE(runUntil([&] { return king->SavasBasladi(); }, 2));
    const float woke = clocks::now();
    ASSERT_TRUE(runUntil([&] { return statue->rotation() != upright; }, 5));
    EXPECT_NEAR(clocks::now() - woke, 2.0f, 0.05f);
}

// A statue without a renderer is taken as a box 2 m on a side, 1.5 m above its foot; one with
// renderers as their bounds.
TEST(HellKingStatues, AStatuesBoundsAreItsRenderersOrADefaultBox)
{
    const Ref<Object> bare = Object::create("Heykel");
    bare->setPosition({4, 0, 2});
    const Bounds none = KralCehennem::HeykelSinir(*bare);
    EXPECT_THAT(none.center, isNear({4, 1.5f, 2}));
    EXPECT_THAT(none.size(), isNear(Vec3(2)));
    const Ref<Object> block = createShape(Shape::Cube, "Govde", bare);
    block->setLocalPosition({0, 2, 0});
    block->setLocalScale({1, 4, 1});
    const Bounds shaped = KralCehennem::HeykelSinir(*bare);
    EXPECT_THAT(shaped.center, isNear({4, 2, 2}));
    EXPECT_THAT(shaped.size(), isNear({1, 4, 1}));
}

namespace {

class HellThrone : public testing::Test {
protected:
    Ref<CehennemTahti> build(const std::function<void(CehennemTahti&)>& tune = {})
    {
        const Ref<Object> throne = Object::create("Taht");
        const Ref<CehennemTahti> tahti = throne->add<CehennemTahti>([&](CehennemTahti& it) {
            if (tune)
                tune(it);
        });
        runFrames();
        return tahti;
    }

    static std::vector<Ref<Object>> pieces(const CehennemTahti& tahti, std::string_view name)
    {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& it : tahti.object()->findChild(CehennemTahti::KOK)->children())
            if (it->name == name)
                found.push_back(it);
        return found;
    }
};

}  // namespace

// Eleven crown spikes, eight ribs and seven teeth of three boxes each, and seven veins; building
// again leaves one dress, every piece where it was.
TEST_F(HellThrone, EveryBuildGivesTheSameDress)
{
    const Ref<CehennemTahti> tahti = build();
    const std::vector<Ref<Object>> spikes = pieces(*tahti, "Diken");
    ASSERT_EQ(spikes.size(), 26u);
    EXPECT_EQ(pieces(*tahti, "Damar").size(), 7u);
    for (const Ref<Object>& spike : spikes)
        EXPECT_EQ(spike->children().size(), 3u);
    EXPECT_EQ(tahti->object()->getAllInChildren<Collider>().size(), 0u);
    std::vector<Vec3> places;
    for (const Ref<Object>& spike : spikes)
        places.push_back(spike->position());

    tahti->Kur();
    runFrames();
    ASSERT_EQ(tahti->object()->children().size(), 1u);
    const std::vector<Ref<Object>> again = pieces(*tahti, "Diken");
    ASSERT_EQ(again.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(again[i]->position(), isNear(places[i]));
}

// With one spike and one rib a side and no jitter, the spike stands in the middle at its full
// length and each rib at half height; the teeth hang at the seat's front edge.
TEST_F(HellThrone, SinglePiecesStandInTheMiddle)
{
    const Ref<CehennemTahti> tahti = build([](CehennemTahti& it) {
        it.tacDiken = 1;
        it.kaburga = 1;
        it.dagiklik = 0;
    });
    const std::vector<Ref<Object>> spikes = pieces(*tahti, "Diken");
    ASSERT_EQ(spikes.size(), 1u + 2u + 7u);
    EXPECT_THAT(spikes[0]->position(), isNear({0, 10.3f, 176.55f}));
    EXPECT_NEAR(spikes[0]->findChild("Uc")->localPosition().y, 2.9f + 0.3f * 0.115f, 1e-4f);
    EXPECT_NEAR(spikes[1]->position().y, 6.4f + 0.5f + 1.55f, 1e-4f);
    EXPECT_NEAR(spikes[1]->position().x, -2.05f, 1e-4f);
    EXPECT_NEAR(spikes[2]->position().x, 2.05f, 1e-4f);
    EXPECT_THAT(spikes[3]->position(), isNear({-1.5f, 7.15f, 174.4f}));
}

namespace {

/// The king awake as above, staggered by the end of a sweep that found him low, and the finisher
/// in the player's hands.
class HellKingExecution : public HellKing {
protected:
    void SetUp() override
    {
        HellKing::SetUp();
        ui::overlay("Canvas", 0);
        finisher = player->add<FinisherSystem>();
        finisher->weaponHolder = Object::create("Gun", eye);
        giveArmsAndAxe(*finisher, eye);
        const Ref<Object> model = brain->object()->findChild("Model");
        const Ref<Object> chest = Object::create("Chest", model->findChild("Spine"));
        chest->setLocalPosition({0, 0.5f, 0});
        Object::create("KralKilic", Object::create("Hand.R", chest));
        model->get<Animator>()->humanBones[HumanBone::Chest] = chest;
        woundTo(0.1f);
        player->setPosition({0, 0, 0.5f});
        king->SaldiriBaslat(Saldiri::Lazer);
        ASSERT_TRUE(runUntil([&] { return brain->IsStaggered(); }, 6));
        runSeconds(0.2f);
    }

    Ref<FinisherSystem> finisher;
};

}  // namespace

// His execution holds his own brain still while it runs, and lets it go for the killing blow, so
// that the death is his own: the level's hook runs once and he sinks away.
TEST_F(HellKingExecution, TheExecutionEndsInHisOwnDeath)
{
    int calls = 0;
    king->olumKancasi = [&calls] { ++calls; };
    finisher->OnFinisherPressed();
    ASSERT_TRUE(finisher->Infazda());
    runFrames(2);
    EXPECT_FALSE(king->isEnabled());
    EXPECT_FALSE(king->Oldu());
    ASSERT_TRUE(runUntil([&] { return king->Oldu(); }, 6));
    EXPECT_TRUE(king->isEnabled());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(runUntil([&] { return !finisher->Infazda(); }, 4));
    EXPECT_TRUE(runUntil([&] { return named("KralBarCanvas") == 0; }, 3));
    EXPECT_TRUE(runUntil([&] { return !brain; }, 14));
    EXPECT_EQ(calls, 1);
}

// The sword that his execution tore from his hand and drove through him goes back into it at his
// fall, its curse's light put out, and away with his body: none is left lying in the throne room.
TEST_F(HellKingExecution, HisSwordGoesBackIntoHisHandAndAwayWithHim)
{
    const Ref<Object> kilic = brain->object()->findInTree("KralKilic");
    const Ref<Object> el = kilic->parent();
    finisher->OnFinisherPressed();
    ASSERT_TRUE(runUntil([&] { return named("KralKilic") == 1; }, 2));
    ASSERT_TRUE(runUntil([&] { return king->Oldu(); }, 6));
    runFrames(1);
    EXPECT_EQ(kilic->parent(), el);
    EXPECT_EQ(kilic->findChild("KilicLanetIsik"), nullptr);
    ASSERT_TRUE(runUntil([&] { return !brain; }, 14));
    runFrames(1);
    EXPECT_FALSE(kilic);
    EXPECT_EQ(findObject("KralKilic"), nullptr);
}
