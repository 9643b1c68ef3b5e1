/*
 * Builds enemies in a test arena, runs frames for a set time, and checks how their bodies move,
 * flinch, sound and break apart. The enemy cases share one fixture. Cases that need attack or
 * speed animation pass its set-up function to addEnemy, while the others add just the component
 * under test. The burst, playback speed and fake walk cases need no enemy and work on bare
 * objects. Time passes only through the run calls, so each wait is chosen to fall just before or
 * after a moment that matters.
 */
#include "enemies/anim_hareket_hizi.h"
#include "enemies/ayak_yere_bas.h"
#include "enemies/death_burst.h"
#include "enemies/dusman_sarsilma.h"
#include "enemies/dusman_ses.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_flinch.h"
#include "enemies/fake_walk.h"
#include "feedback/sound/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "support/arena.h"
#include "support/listening.h"

namespace {

// Cases that need clips and parameters hand animate to addEnemy; the rest use the plain enemy.
class EnemyBody : public Arena {
protected:
    // Needs a child named "Model" that already has an Animator. The attack clip raises its event
    // half a second in and then returns to the idle one. With hasarAnimasyonla set, the damage
    // waits for that event.
    static void animate(Object& root, EnemyAI& ai)
    {
        const auto idle = std::make_shared<AnimationClip>(AnimationClip{.name = "Bos"});
        const auto attack = std::make_shared<AnimationClip>(
            AnimationClip{.name = "Saldiri", .events = {{0.5f, "VurusAni"}}});
        const Ref<Object> model = root.findChild("Model");
        model->get<Animator>()->setGraph(
            AnimationGraph::create({{.clip = idle}, {.clip = attack, .then = "Bos"}},
                                   {{.to = "Saldiri", .trigger = "Saldir"}},
                                   {{"Hiz"}, {"Vuruldu", ParameterType::Trigger}}));
        model->add<EnemyAnimator>();
        ai.hasarAnimasyonla = true;
    }
};

TEST_F(EnemyBody, ItsSpawnPointIsNotMistakenForSpeed)
{
    // The spawn point is about 141 m from the origin. If the first speed reading were taken from
    // the origin, that distance would count as one frame's movement and the parameter would jump.
    const auto enemy = addEnemy({100, 0, 100}, animate);
    const auto animator = modelOf(enemy)->get<Animator>();
    runFrames(2);
    EXPECT_EQ(animator->parameter("Hiz"), 0);
    enemy->ZorlaAggro();
    runSeconds(1);
    EXPECT_NEAR(animator->parameter("Hiz"), 3.5f, 0.1f);
}

TEST_F(EnemyBody, ItsSpeedFollowsTheAnimatorIntoASwappedGraph)
{
    const auto enemy = addEnemy({100, 0, 100}, animate);
    const auto animator = modelOf(enemy)->get<Animator>();
    runFrames(2);
    const auto still = std::make_shared<AnimationClip>(AnimationClip{.name = "Dur"});
    // "Hiz" was the first parameter and is now the second. A position remembered from the old
    // graph would write the speed into "Yuk", so that one must stay zero.
    animator->setGraph(AnimationGraph::create({{.clip = still}}, {}, {{"Yuk"}, {"Hiz"}}));
    enemy->ZorlaAggro();
    runSeconds(1);
    EXPECT_NEAR(animator->parameter("Hiz"), 3.5f, 0.1f);
    EXPECT_EQ(animator->parameter("Yuk"), 0);
}

TEST_F(EnemyBody, ABlowLandsAtItsHitFrame)
{
    // The enemy starts within reach and the hit event sits at 0.5 s of the clip, so 0.4 s is too
    // early for damage and 0.7 s is past it.
    addEnemy({0, 0, 1.4f}, animate);
    runSeconds(0.4f);
    EXPECT_EQ(lost(health), 0);
    runSeconds(0.3f);
    EXPECT_EQ(lost(health), 8);
}

TEST_F(EnemyBody, OnlyAHeavyHitInterruptsAnAttack)
{
    const auto enemy = addEnemy({0, 0, 1.4f}, animate);
    runSeconds(0.2f);
    // 19 is just under the threshold and 20 is on it. The lighter hit goes first, because a
    // trigger raised by the heavier one could still be set when the lighter is checked. No frame
    // runs between raising the event and reading the parameter.
    for (const int damage : {19, 20}) {
        healthOf(enemy)->sonAlinanHasar = damage;
        enemy->OnHasarAldi.raise();
        EXPECT_EQ(modelOf(enemy)->get<Animator>()->parameter("Vuruldu") > 0, damage == 20);
    }
}

TEST(Flinch, GrowsWithTheHitAndShrinksWithTheVictim)
{
    // The same base of 0.5 gives half as much for a hit of 1 as for one of 35, and 0.15 against a
    // victim twenty times as tough. The last case shows a huge hit stopping at 1.3.
    EXPECT_FLOAT_EQ(flinchStrength(35, 0.5f, 100), 0.5f);
    EXPECT_FLOAT_EQ(flinchStrength(1, 0.5f, 100), 0.25f);
    EXPECT_FLOAT_EQ(flinchStrength(35, 0.5f, 2000), 0.15f);
    EXPECT_FLOAT_EQ(flinchStrength(900, 2, 100), 1.3f);
}

TEST_F(EnemyBody, AFlinchTiltsAwayFlashesAndLeavesNoTrace)
{
    const auto enemy = addEnemy({0, 0, 30});
    // The blow comes from the origin and the enemy stands at z 30, so leaning away tips its up
    // axis towards positive z: 3 degrees gives sin 3° = 0.052.
    enemy->object()->add<EnemyFlinch>()->Reagir(Vec3(0), 35, 0.5f);
    runFrames(2);
    EXPECT_TRUE(glows(enemy));
    EXPECT_NEAR(modelOf(enemy)->up().z, std::sin(3 * degToRad), 0.005f);
    runSeconds(0.25f);
    EXPECT_FALSE(glows(enemy));
    EXPECT_THAT(modelOf(enemy)->up(), isNear(axis::up));
}

TEST_F(EnemyBody, AFlashUnderAStaggerDoesNotStick)
{
    const auto enemy = addEnemy({0, 0, 30});
    enemy->object()->add<EnemyFlinch>()->Reagir(axis::forward, 35, 0.5f);
    // The stagger begins while the flash is still showing. If it took the flash for the enemy's
    // normal look, it would restore that at its end and the glow would stay for good.
    enemy->EnterStagger();
    runSeconds(1);
    EXPECT_TRUE(glows(enemy));
    runSeconds(3.1f);
    EXPECT_FALSE(glows(enemy));
}

TEST_F(EnemyBody, TheBoneShakeIsLimitedAndSettlesWhereItBegan)
{
    const Ref<Object> model = modelOf(addEnemy({0, 0, 30}));
    const Ref<Object> spine = model->findChild("Spine");
    const auto shake = DusmanSarsilma::Kur(model->get<Animator>());
    // Nine blows in a row must not add up: the lean peaks at 14 * 0.45 = 6.3 degrees.
    for (int i = 0; i < 9; ++i)
        shake->Darbe();
    float widest = 0;
    // The condition also does the measuring: it records the widest lean at each check, until the
    // shake switches itself off.
    EXPECT_TRUE(runUntil([&] {
        widest = std::max(widest, angleBetween(spine->up(), axis::up));
        return !shake->isEnabled();
    }));
    EXPECT_NEAR(widest, 14 * 0.45f, 0.1f);
    EXPECT_THAT(spine->up(), isNear(axis::up));
    // Without bones to shake, Kur returns null.
    EXPECT_FALSE(DusmanSarsilma::Kur(Object::create("Boneless")->add<Animator>()));
}

TEST_F(EnemyBody, TheDeathCryIsHeardThoughTheVoiceIsSwitchedOff)
{
    eye->add<AudioListener>();
    const auto enemy = addEnemy({0, 0, 5});
    const auto voice = enemy->object()->add<DusmanSes>();
    voice->olum = {AudioClip::create("Cry", std::vector<float>(8000, 0.1f), 8000)};
    // The voice is disabled and its owner is destroyed right after the death event, so the cry has
    // to play from a source that outlives the enemy. The clip lasts a full second, so it cannot
    // have ended before the check.
    voice->setEnabled(false);
    healthOf(enemy)->OnDeath.raise();
    destroyNow(enemy->object());
    EXPECT_TRUE(std::ranges::any_of(findAll<AudioSource>(),
                                    [](const auto& source) { return source->isPlaying(); }));
}

TEST_F(EnemyBody, ASleeperCriesOnlyOnWakingAndAFarOneHoldsItsMutters)
{
    eye->add<AudioListener>();
    const auto clip = AudioClip::create("Voice", std::vector<float>(8000, 0.1f), 8000);
    // A sleeper still mutters, so its first words here can only be its cry.
    const auto voiceOf = [&](Vec3 feet, bool mutters) {
        const auto enemy = addEnemy(feet);
        enemy->object()->add<DusmanSes>([&](DusmanSes& voice) {
            voice.fark = {clip};
            if (mutters)
                voice.bekleyis = {clip};
            // Equal limits take the chance out of the wait: a mutter is due after exactly 0.5 s.
            voice.bekleyisMin = voice.bekleyisMax = 0.5f;
        });
        return enemy;
    };
    const auto speaks = [](Ref<EnemyAI> enemy) { return enemy->get<AudioSource>()->isPlaying(); };

    const auto sleeper = voiceOf({0, 0, 5}, false);
    sleeper->setEnabled(false);
    const auto far = voiceOf({30, 0, 0}, true);
    // One second is twice the mutter interval, so silence from the far enemy means distance held
    // it back.
    runSeconds(1);
    EXPECT_FALSE(speaks(sleeper));
    EXPECT_FALSE(speaks(far));
    sleeper->setEnabled(true);
    runFrames();
    EXPECT_TRUE(speaks(sleeper));

    // At 20 m it may mutter but is too far to cry. It is silent at 0.45 s and speaks by 0.55 s, so
    // its 0.5 s countdown began on coming near.
    far->object()->setPosition({20, 0, 0});
    runSeconds(0.45f);
    EXPECT_FALSE(speaks(far)) << "a cry beyond 14.4 m, or a countdown that ran while far";
    runSeconds(0.1f);
    EXPECT_TRUE(speaks(far));
}

TEST_F(EnemyBody, AHordeShoutingAtOnceLeavesTheGamesOwnSoundsHeard)
{
    eye->add<AudioListener>();
    const Ref<AudioManager> sounds = Object::create("Sounds")->add<AudioManager>();
    std::vector<Ref<EnemyAI>> horde;
    // Twice as many shouters as there are voices, each quiet and at its own pitch, so the limit is
    // well exceeded before the game's own sound asks for a voice.
    for (int i = 0; i < 2 * audio::voiceLimit; ++i) {
        horde.push_back(addEnemy({float(i % 8) - 4, 0, 3 + float(i / 8)}));
        horde.back()->object()->add<DusmanSes>()->saldiri = {
            testTone(2, 200 + 7 * float(i), 0.01f)};
    }
    runFrames();
    for (const Ref<EnemyAI>& enemy : horde)
        enemy->OnSaldiriAni.raise();
    const float shouts = listen()->rms();
    sounds->Play(testTone(1, 1500, 0.1f), 1, 0);
    EXPECT_GT(listen()->rms(), 1.1f * shouts) << "the hit is not heard";
}

TEST_F(EnemyBody, FeetRestOnAStepButNotOnAnotherCreature)
{
    // The block's top is at 0.15 + 0.3 / 2 = 0.3, and the dummy shares the enemy's spot. Feet
    // resting on the dummy would end up higher than that.
    addBlock({0, 0.15f, 30}, {2, 0.3f, 2});
    addDummy({0, 0, 30});
    const auto enemy = addEnemy({0, 0, 30}, [](Object& root, EnemyAI&) {
        root.findChild("Model")->add<SkinnedRenderer>()->mesh = shapeMesh(Shape::Cube);
        root.add<AyakYereBas>();
    });
    runFrames(3);
    EXPECT_NEAR(enemy->getInChildren<SkinnedRenderer>()->bounds().min().y, 0.3f, 0.01f);
}

TEST(DeathBurst, KeepsSixteenIdleBurstsAndReusesThem)
{
    const Ref<Object> burst = Object::createTemplate("Burst");
    // A template without the component yields nothing, so this check has to come before it is
    // added.
    EXPECT_FALSE(DeathBurst::HavuzdanOynat(burst, Vec3(0)));
    burst->add<DeathBurst>();
    // No frame runs between these calls, so all twenty bursts are alive together and none can be
    // reused yet. Once they end, sixteen remain, at eleven objects each.
    for (int i = 0; i < 20; ++i)
        DeathBurst::HavuzdanOynat(burst, Vec3(0));
    runSeconds(0.8f);
    EXPECT_EQ(objectCount(), 16 * 11);

    // The count stays the same, so this burst came from the idle ones. Its shard must be shrinking
    // afresh near the new place, not carrying on from its last use.
    DeathBurst::HavuzdanOynat(burst, {9, 0, 0});
    runSeconds(0.35f);
    EXPECT_EQ(objectCount(), 16 * 11);
    const Ref<Object> shard = findFirst<DeathBurst>()->object()->child(0);
    EXPECT_NEAR(shard->localScale().x, 0.1f, 0.01f);
    EXPECT_THAT(shard->position(), isNear({9, 0, 0}, 2.5f));
}

/// A shot that breaks on the player, a hand's breadth from his eye, draws its shards no larger to
/// the eye than they are a step away: they filled the view with cubes.
TEST(DeathBurst, ShrinksItsShardsNearTheEye)
{
    const Ref<Object> eye = Object::create("Eye");
    eye->tag = Camera::mainTag;
    eye->add<Camera>();
    const Ref<Object> burst = Object::createTemplate("Burst");
    // A slow burst keeps the shards of each clone on their own side of the 1.5 m line used below.
    burst->add<DeathBurst>()->burstSpeed = 1;
    clone(burst, {0, 0, 0.3f}, {});
    clone(burst, {0, 0, 9}, {});
    runFrames(2);
    int near = 0;
    int far = 0;
    for (const Ref<DeathBurst>& played : findAll<DeathBurst>()) {
        for (const Ref<Object>& shard : played->object()->children()) {
            const float away = length(shard->position() - eye->position());
            const float size = shard->localScale().x;
            if (away < 1.5f) {
                ++near;
                // Size over distance is what the eye sees. The limit is that of a full 0.2 shard
                // at 1.5 m, about 0.133, so a shard 0.3 m away must be smaller than 0.04.
                EXPECT_LT(size / away, 0.2f / 1.5f) << away << " m from the eye";
            } else {
                ++far;
                EXPECT_NEAR(size, 0.2f, 0.01f) << away << " m from the eye";
            }
        }
    }
    // Without these, a group with no shards would pass unchecked.
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

/// A model with one clip and no driver plays it as fast as it moves over the ground, within its
/// floor and its ceiling: a standing one still stirs, and a fall does not count as a walk.
TEST(AnimHareketHizi, PlaysAsFastAsTheModelMovesOverTheGround)
{
    struct Case {
        Vec3 perSecond;
        float playback;
    };
    // 3.5 m/s is normal playback, so 1.75 gives 0.5 with the fall of 9 ignored. 10 m/s would give
    // 2.86 but stops at 1.6, and standing still gives 0.15 rather than 0.
    constexpr Case cases[] = {
        {{0, 0, 0}, 0.15f}, {{3.5f, 0, 0}, 1}, {{0, -9, 1.75f}, 0.5f}, {{10, 0, 0}, 1.6f}};
    for (const Case& c : cases) {
        const Ref<Object> root = Object::create("Husk");
        const Ref<Object> model = Object::create("Model", root);
        const Ref<Animator> animator = model->add<Animator>();
        animator->setGraph(AnimationGraph::create(
            {{.clip = std::make_shared<AnimationClip>(AnimationClip{.name = "Yuru"})}}));
        root->add<AnimHareketHizi>();
        for (int frame = 0; frame < 60; ++frame) {
            root->setPosition(root->position() + c.perSecond * testFrameLength);
            runFrames();
        }
        EXPECT_NEAR(animator->speed, c.playback, 0.01f) << c.perSecond.x << " m/s across";
        destroyNow(root);
    }
}

/// The angle between an object's up and the world's.
float leanOf(const Object& body)
{
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN.
    return std::acos(clamp(dot(body.up(), axis::up), -1.0f, 1.0f)) * radToDeg;
}

TEST(FakeWalk, RocksFromFootToFootAndStandsStillInAPause)
{
    const Ref<Object> body = Object::create("Model", Object::create("Husk"));
    body->setLocalPosition({0, 1, 0});
    body->add<FakeWalk>();
    float mostLean = 0;
    float lowest = infinity;
    float highest = -infinity;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames();
        mostLean = std::max(mostLean, leanOf(*body));
        lowest = std::min(lowest, body->localPosition().y);
        highest = std::max(highest, body->localPosition().y);
        // It leans to the side only, and rises most when it leans most.
        ASSERT_NEAR(body->forward().y, 0, 1e-4f);
        // Rise is proportional to lean around the resting height of 1: 6 degrees lifts the body
        // 0.06, and 3 degrees lifts it 0.03.
        ASSERT_NEAR(body->localPosition().y - 1, leanOf(*body) / 6 * 0.06f, 1e-3f);
    }
    EXPECT_NEAR(mostLean, 6, 0.05f);
    EXPECT_NEAR(lowest, 1, 0.005f);
    EXPECT_NEAR(highest, 1.06f, 0.001f);

    clocks::setScale(0);
    const Vec3 held = body->localPosition();
    runFrames(30);
    EXPECT_EQ(body->localPosition(), held);
    // The time scale is shared, so it is put back for whatever runs next.
    clocks::setScale(1);
}

}  // namespace
