#include "campaign/chapter4/iskelet_kral.h"
#include "campaign/chapter4/kilic_tahti.h"
#include "campaign/story/kral_oturma_pozu.h"
#include "feedback/sound/muzik_sistemi.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "support/arena.h"

namespace {

using Saldiri = IskeletKral::Saldiri;

struct ChoiceCase {
    std::string name;
    IskeletKral::Secim secim;
    Saldiri expected;
};

class KingChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(KingChoice, TheFirstRuleThatHoldsChoosesTheAttack)
{
    const IskeletKral rules;
    EXPECT_EQ(rules.Sec(GetParam().secim), GetParam().expected);
}

constexpr float full = 99;

INSTANTIATE_TEST_SUITE_P(
    Rules, KingChoice,
    testing::Values(
        ChoiceCase{"NothingReadyLeavesTheBrainToChase", {.d = 3}, Saldiri::Yok},
        ChoiceCase{"TheMinionCallComesFirstInPhaseTwo",
                   {.faz2 = true, .d = 3, .minyonT = full, .slamT = full},
                   Saldiri::Minyon},
        ChoiceCase{"NoMinionsInPhaseOne", {.d = 30, .minyonT = full}, Saldiri::Yok},
        ChoiceCase{"TheSlamReachesEightAndAHalfMetres", {.d = 8.5f, .slamT = 13}, Saldiri::Slam},
        ChoiceCase{"PhaseOneSlamsOnlyEveryThirteenSeconds", {.d = 3, .slamT = 12}, Saldiri::Yok},
        ChoiceCase{
            "PhaseTwoSlamsEveryNineAndAHalf", {.faz2 = true, .d = 3, .slamT = 9.5f}, Saldiri::Slam},
        ChoiceCase{"FarInPhaseTwoTheLeapComesBeforeTheSalvo",
                   {.faz2 = true,
                    .d = 10,
                    .slamT = full,
                    .sicramaT = full,
                    .salvoT = full,
                    .hatT = full,
                    .dashT = full,
                    .komboT = full},
                   Saldiri::Sicrama},
        ChoiceCase{
            "WithoutABoneTheSalvoIsPassedOver",
            {.faz2 = true, .d = 10, .kemikVar = false, .salvoT = full, .hatT = full, .dashT = full},
            Saldiri::Hat},
        ChoiceCase{"PhaseOneHasNoCurseLineAndCharges",
                   {.d = 6.5f, .salvoT = full, .hatT = full, .dashT = full},
                   Saldiri::Dash},
        ChoiceCase{"TheSalvoNeedsMoreThanSevenMetres",
                   {.d = 7.5f, .salvoT = full, .dashT = full},
                   Saldiri::Salvo},
        ChoiceCase{"TheComboReachesTheBrainsRangeAndTwoMetresMore",
                   {.d = 4.2f, .menzil = 2, .komboT = 5},
                   Saldiri::Kombo},
        ChoiceCase{
            "TheComboIsNotThrownFromFarther", {.d = 4.3f, .menzil = 2, .komboT = 5}, Saldiri::Yok}),
    [](const auto& test) { return test.param.name; });

/// A king standing 6 m ahead of the player in the middle of his arena, awake and fighting: his
/// intro has run to its end. His brain is held in place, so that the distance stays.
class SkeletonKing : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        bakeMesh();
        centre = Object::create("ArenaMerkez");
        centre->setPosition({0, 0, 3});
        brain = addEnemy({0, 0, 6}, [&](Object& root, EnemyAI& it) {
            root.name = "IskeletKral";
            it.hareketKilidi = true;
            root.get<NavAgent>()->speed = 3;
            root.add<IskeletKral>()->bossMuzik =
                AudioClip::create("Tema", std::vector<float>(44'100, 0.1f), 44'100);
        });
        king = brain->get<IskeletKral>();
        king->arenaMerkez = centre;
        ASSERT_TRUE(runUntil([&] { return king->SavasBasladi() && !king->GirisOynuyor(); }, 20));
    }

    Ref<Object> centre;
    Ref<EnemyAI> brain;
    Ref<IskeletKral> king;
};

}  // namespace

// The brain writes its agent's speed from its own speed in every frame, so the second phase's
// quickening and the charge's speed are set there, or they would be lost by the next frame.
TEST_F(SkeletonKing, ThePhaseSwitchAndTheChargeSetTheBrainsOwnSpeed)
{
    EXPECT_FALSE(healthOf(brain)->invulnerable);
    EXPECT_FLOAT_EQ(brain->TabanHiz(), 3);
    healthOf(brain)->TakeDamage(60);
    ASSERT_TRUE(runUntil([&] { return king->Faz2() && !king->Mesgul(); }, 3));
    EXPECT_NEAR(brain->TabanHiz(), 3 * 1.45f, 1e-4f);

    player->setPosition({0, 0, -2});
    ASSERT_TRUE(runUntil([&] { return king->SonSaldiri() == Saldiri::Dash; }, 20));
    EXPECT_FLOAT_EQ(brain->TabanHiz(), 16);
    EXPECT_TRUE(runUntil([&] { return !king->Mesgul(); }, 2));
    EXPECT_NEAR(brain->TabanHiz(), 3 * 1.45f, 1e-4f);
}

// His execution takes him onto his knees below the floor with his agent off; his death raises him
// back onto the floor over a few frames, neither leaving him sunk nor jumping him up in one.
TEST_F(SkeletonKing, HisDeathRaisesHimOntoTheFloorWhereTheKneelSankHim)
{
    const Ref<Object> body = brain->object();
    brain->get<NavAgent>()->setEnabled(false);
    body->setPosition({0, -0.55f, 6});
    healthOf(brain)->TakeDamage(99999);
    ASSERT_TRUE(runUntil([&] { return king->Oldu(); }, 1));
    EXPECT_LT(body->position().y, -0.4f);
    float enBuyukAdim = 0;
    for (float y = body->position().y, t = 0; t < 0.6f; t += testFrameLength) {
        runFrames();
        enBuyukAdim = std::max(enBuyukAdim, body->position().y - y);
        y = body->position().y;
    }
    EXPECT_NEAR(body->position().y, 0, 0.02f);
    EXPECT_LT(enBuyukAdim, 0.1f);
}

// His charge gives its warning on the ground from its first frame: a lane from his feet to the
// player, which goes when the chase ends.
TEST_F(SkeletonKing, HisChargeMarksItsWayToThePlayerWhileItRuns)
{
    player->setPosition({0, 0, -2});
    ASSERT_TRUE(runUntil([&] { return king->SonSaldiri() == Saldiri::Dash; }, 20));
    const Ref<Object> lane = findObject("DashTelegraf");
    ASSERT_TRUE(lane);
    const Vec3 from = brain->object()->position();
    const Vec3 to = player->position();
    EXPECT_LT(flatDistance(lane->position(), lerp(from, to, 0.5f)), 0.05f);
    EXPECT_NEAR(lane->localScale().z, flatDistance(from, to), 0.05f);
    EXPECT_LT(lane->localScale().x, 2.2f);
    EXPECT_GT(std::abs(dot(lane->forward(), normalized(flat(to - from)))), 0.99f);
    EXPECT_TRUE(runUntil([&] { return !lane; }, 1));
    EXPECT_TRUE(runUntil([&] { return !king->Mesgul(); }, 2));
}

// His theme, faded in by his intro, sits at the other bosses' level and follows the music setting
// while it plays, down to silence.
TEST_F(SkeletonKing, HisThemeFollowsTheMusicSetting)
{
    const Ref<Object> host = findObject("BossMuzikHost_Kral");
    ASSERT_TRUE(host);
    const Ref<AudioSource> theme = host->get<AudioSource>();
    ASSERT_TRUE(theme->isPlaying());
    EXPECT_NEAR(theme->volume, 0.5f, 1e-4f);
    MuzikSistemi::SetMuzikVol(0.4f);
    runFrames();
    EXPECT_NEAR(theme->volume, 0.2f, 1e-4f);
    MuzikSistemi::SetMuzikVol(0);
    runFrames();
    EXPECT_EQ(theme->volume, 0);
}

// A player who walks along the arena's edge within 3 m of it leaves the king asleep.
TEST(SkeletonKingArena, TheKingWakesOnlyOnceThePlayerIsThreeMetresInsideTheEdge)
{
    const Ref<Object> centre = Object::create("Merkez");
    IskeletKral king;
    king.arenaMerkez = centre;
    EXPECT_FALSE(king.ArenaIcinde({15, 0, 0}, 3));
    EXPECT_FALSE(king.ArenaIcinde({0, 5, -15.01f}, 3));
    EXPECT_TRUE(king.ArenaIcinde({14.9f, 0, -14.9f}, 3));
    king.arenaMerkez = {};
    EXPECT_TRUE(king.ArenaIcinde({100, 0, 0}, 3));
}

namespace {

/// A throne with its ornament built, and what each sword is made of.
class SwordThrone : public testing::Test {
protected:
    Ref<KilicTahti> build(const std::function<void(KilicTahti&)>& tune = {})
    {
        const Ref<Object> throne = Object::create("Taht");
        const Ref<KilicTahti> tahti = throne->add<KilicTahti>([&](KilicTahti& it) {
            if (tune)
                tune(it);
        });
        runFrames();
        return tahti;
    }

    static std::vector<Ref<Object>> swords(const KilicTahti& tahti)
    {
        const Ref<Object> root = tahti.object()->findChild(KilicTahti::KOK_AD);
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& it : root->tree())
            if (it->name == "Kilic")
                found.push_back(it);
        return found;
    }
};

}  // namespace

// Twenty-two swords and eight daggers, each a blade and a tip, and a crossguard exactly when it is
// longer than 1.1; the middle of the fan about 3.6 long and its ends still over 1.1. Building again
// gives the same throne.
TEST_F(SwordThrone, TheFanAndTheDaggersFollowTheirRulesAndEveryBuildIsTheSame)
{
    const Ref<KilicTahti> tahti = build();
    const std::vector<Ref<Object>> first = swords(*tahti);
    ASSERT_EQ(first.size(), 30u);
    for (const Ref<Object>& sword : first) {
        const float length = sword->findChild("Namlu")->localScale().y;
        EXPECT_TRUE(sword->findChild("Uc"));
        EXPECT_EQ(static_cast<bool>(sword->findChild("Balcak")), length > 1.1f) << length;
    }
    const float middle = first[10]->findChild("Namlu")->localScale().y;
    EXPECT_NEAR(middle, 3.6f, 3.6f * 0.09f);
    EXPECT_GT(first[0]->findChild("Namlu")->localScale().y, 1.1f);
    EXPECT_GT(first[21]->findChild("Namlu")->localScale().y, 1.1f);

    std::vector<Vec3> places;
    for (const Ref<Object>& sword : first)
        places.push_back(sword->localPosition());
    tahti->Kur();
    runFrames();
    const std::vector<Ref<Object>> second = swords(*tahti);
    ASSERT_EQ(second.size(), 30u);
    EXPECT_EQ(tahti->object()->getAllInChildren<Renderer>().size(),
              first.size() * 2 + std::ranges::count_if(second, [](const Ref<Object>& it) {
                  return static_cast<bool>(it->findChild("Balcak"));
              }));
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(second[i]->localPosition(), isNear(places[i]));
}

TEST_F(SwordThrone, ASingleSwordStandsUprightInTheMiddleAndASingleDaggerAtItsDepth)
{
    const Ref<KilicTahti> tahti = build([](KilicTahti& it) {
        it.kilicSayisi = 1;
        it.kolcakHancer = 1;
        it.dagiklik = 0;
    });
    const std::vector<Ref<Object>> all = swords(*tahti);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_THAT(all[0]->localPosition(), isNear({0, 2.3f, 0.62f}));
    EXPECT_NEAR(angleBetween(all[0]->localRotation() * axis::up, euler(-12, 0, 0) * axis::up), 0,
                0.01f);
    EXPECT_NEAR(all[1]->localPosition().z, 0.05f, 1e-4f);
    EXPECT_NEAR(all[2]->localPosition().z, 0.05f, 1e-4f);
}

// The generator is the subtractive one: the same seed gives the same stream, another seed another.
TEST(ThroneJitter, OneSeedGivesOneStreamInTheUnitRange)
{
    CikarmaliUretec a(1337), b(1337), c(1338);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const double x = a.Sonraki();
        EXPECT_EQ(x, b.Sonraki());
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
        differs |= x != c.Sonraki();
    }
    EXPECT_TRUE(differs);
}

namespace {

/// A humanoid model whose bones all stand at rest, under a king.
class SeatedPose : public testing::Test {
protected:
    void SetUp() override
    {
        const Ref<Object> model = Object::create("Model", king);
        const Ref<Animator> anim = model->add<Animator>();
        for (const HumanBone bone : {HumanBone::Head, HumanBone::LeftThigh, HumanBone::RightShin})
            anim->humanBones[bone] = Object::create("Kemik", model);
        head = anim->humanBones[HumanBone::Head];
        pose = king->add<KralOturmaPozu>();
        runFrames();
    }

    Ref<Object> king = Object::create("Kral");
    Ref<Object> head;
    Ref<KralOturmaPozu> pose;
};

}  // namespace

// Asleep, his head is bowed 24 degrees; woken at once it rises in a tenth of a second; closed at
// once the pose is gone in a twentieth and the component is off.
TEST_F(SeatedPose, TheHeadRisesAndThePoseFadesAtTheirShortestTimes)
{
    EXPECT_TRUE(pose->isEnabled());
    EXPECT_NEAR(angleBetween(head->rotation(), Quat()), 24, 0.1f);
    pose->Uyan(0);
    runSeconds(0.1f);
    EXPECT_FLOAT_EQ(pose->basKalkik, 1);
    pose->Kapat(0);
    runSeconds(0.05f);
    EXPECT_FALSE(pose->isEnabled());
}

TEST(SeatedPoseWithoutRig, AModelWithoutAHumanoidRigIsNeverPosed)
{
    const Ref<Object> king = Object::create("Kral");
    Object::create("Model", king)->add<Animator>();
    EXPECT_FALSE(king->add<KralOturmaPozu>()->isEnabled());
}
