/*
 * Plays whole finisher executions on a staggered enemy, by fist or in endless mode by axe, and
 * checks the kill, the reward and the return of control. SetUp runs everything up to the press of
 * the finisher, so each test body begins with the execution under way and in slow motion. The test
 * then lets it finish or disturbs it by destroying the target, killing it early or changing the
 * scene. Fixtures derived from Executions share that start but take their own lists of cases, so
 * the giant's tests run on the giant alone.
 */
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "enemies/finishers/execution.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/scene/scenes.h"
#include "support/arena.h"
#include "support/held_axe.h"

namespace {

struct Case {
    std::string enemy;
    bool endless;
    int reward;
    // Set to false only by the suite that plays without a camera; the other cases leave it out.
    bool camera = true;
};

class Executions : public Arena, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        if (GetParam().endless) {
            Object::create("SonsuzMod")->add<SonsuzMod>();
            runFrames(2);
            SonsuzDavranis::Balta = 1;
        }
        // Has to happen before the finisher is added, so that it never sees a camera.
        if (!GetParam().camera)
            destroyNow(camera);
        finisher = player->add<FinisherSystem>();
        finisher->weaponHolder = Object::create("Gun", eye);
        giveArmsAndAxe(*finisher, eye);
        enemy =
            addEnemy({0, 0, 2.5f}, [](Object& root, EnemyAI&) { root.name = GetParam().enemy; });
        runFrames(2);
        enemy->EnterStagger();
        runSeconds(0.2f);
        // Leaves 10 health to refill, so that a reward can show up both as health and as armour.
        health->currentHealth = health->maxHealth - 10;
        finisher->OnFinisherPressed();
        ASSERT_TRUE(finisher->Infazda());
        EXPECT_LT(clocks::scale(), 1);
    }

    // Waits for the end of the execution, then 0.3 s more before looking at what it had changed.
    // The view is checked only where a camera exists.
    void expectControlBack()
    {
        EXPECT_TRUE(runUntil([&] { return !finisher->Infazda(); }, 3));
        runSeconds(0.3f);
        EXPECT_EQ(clocks::scale(), 1);
        EXPECT_FALSE(health->invulnerable);
        EXPECT_TRUE(finisher->weaponHolder->isActive());
        EXPECT_FALSE(finisher->axeRig->isActive());
        if (!camera)
            return;
        EXPECT_EQ(camera->fieldOfView, 60);
        EXPECT_LT(angleBetween(eye->forward(), axis::forward), 0.5f);
    }

    // Adds the health regained to the armour gained. A reward of 30 refills the missing 10 and
    // leaves 20 armour: 10 - 0 + 20. With nothing paid it is 10 - 10 + 0.
    int paid() const { return 10 - lost(health) + health->currentArmor; }

    Ref<FinisherSystem> finisher;
    Ref<EnemyAI> enemy;
};

TEST_P(Executions, KillPayAndGiveControlBack)
{
    expectControlBack();
    // The dead enemy may already have been destroyed, which empties the reference, so that counts
    // as killed too.
    EXPECT_TRUE(!enemy || healthOf(enemy)->IsDead());
    EXPECT_EQ(paid(), GetParam().reward);
}

TEST_P(Executions, PayNothingForATargetDestroyedMidway)
{
    runFrames(3);
    destroy(enemy->object());
    expectControlBack();
    EXPECT_EQ(paid(), 0);
}

TEST_P(Executions, LeaveNoSlowMotionOrErrorAcrossASceneChange)
{
    scenes::add("Empty", [] {});
    runFrames(3);
    // Slow motion must be on when the scene goes, or the check at the end would prove nothing.
    ASSERT_LT(clocks::scale(), 1);
    scenes::load("Empty");
    runFrames();
    // The finisher went with its scene, so it can no longer put the time scale back at the end of
    // an execution.
    EXPECT_FALSE(finisher);
    runSeconds(1);
    EXPECT_EQ(clocks::scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Executions,
                         testing::Values(Case{"Huskling", false, 30}, Case{"Zombi", false, 30},
                                         Case{"Iskelet", false, 30}, Case{"Oni", false, 30},
                                         Case{"KulRuhu", false, 30}, Case{"Ember", false, 30},
                                         Case{"Bekci", false, 30}, Case{"IronMaw", false, 40},
                                         Case{"Zombi", true, 25}, Case{"BoneLeaper", true, 25},
                                         Case{"IronMaw", true, 40}),
                         [](const auto& test) {
                             // Test names must be unique within a suite, and Zombi and IronMaw
                             // appear both with and without endless mode, so the suffix tells them
                             // apart.
                             return test.param.enemy + (test.param.endless ? "ByAxe" : "ByFist");
                         });

class ByAxe : public Executions {};

// The chop, the side slash, and the giant's chop and backhand: the hand holds the haft throughout.
TEST_P(ByAxe, TheAxeIsHeldInTheFistThroughTheWholeSwing)
{
    float worst = 0;
    int shown = 0;
    // The frame limit ends the loop even if the execution never does; expectControlBack then
    // reports it.
    for (int frame = 0; finisher->Infazda() && frame < 300; ++frame) {
        runFrames();
        if (finisher->axeRig->isActive()) {
            worst = std::max(worst, fistFromHaft(*finisher));
            ++shown;
        }
    }
    EXPECT_LT(worst, 0.035f);
    // Guards against a pass in which the axe was hardly ever shown and the distance hardly ever
    // measured.
    EXPECT_GT(shown, 10);
    expectControlBack();
    EXPECT_FALSE(finisher->finisherArms->isActive());
}

INSTANTIATE_TEST_SUITE_P(EveryStroke, ByAxe,
                         testing::Values(Case{"Zombi", true, 25}, Case{"BoneLeaper", true, 25},
                                         Case{"IronMaw", true, 40}),
                         [](const auto& test) { return test.param.enemy; });

class GiantByAxe : public Executions {};

TEST_P(GiantByAxe, IsPaidAlsoWhenSomethingElseKillsItAsItFalls)
{
    const Vec3 stood = enemy->position();
    ASSERT_TRUE(runUntil([&] { return distance(enemy->position(), stood) > 0.01f; }, 2))
        << "the giant shudders once the blow has landed";
    // The giant dies by other means after the blow has landed. Unlike a target destroyed midway,
    // it still earns the full 40.
    healthOf(enemy)->SenaryoOlumu();
    expectControlBack();
    EXPECT_EQ(paid(), GetParam().reward);
}

// At a high frame rate the sag is cut short by its cap on frames; the topple goes on from there,
// the body and the arms alike.
TEST_P(GiantByAxe, FallsWithoutAJumpAtAHighFrameRate)
{
    const Ref<Object> shoulder = Object::create("Sholder.L", modelOf(enemy));
    const float stood = enemy->position().y;
    float lowest = stood;
    float steepest = 0;
    Quat arm = shoulder->localRotation();
    float sharpestSwing = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        // Steps of 4 ms are 250 frames a second, and 1000 of them cover at most 4 s.
        frame::step(0.004f);
        if (!execution::Canli(enemy))
            break;
        // Measures the drop below the lowest point so far within one frame. A jump between sag and
        // topple would exceed the 0.04 allowed, which is 10 m/s at this step.
        steepest = std::max(steepest, lowest - enemy->position().y);
        lowest = std::min(lowest, enemy->position().y);
        sharpestSwing = std::max(sharpestSwing, angleBetween(arm, shoulder->localRotation()));
        arm = shoulder->localRotation();
    }
    EXPECT_LT(lowest, stood - 0.9f) << "it has sagged and toppled";
    EXPECT_LT(steepest, 0.04f);
    EXPECT_GT(angleBetween(Quat(), arm), 30) << "the arm has swung out";
    EXPECT_LT(sharpestSwing, 3);
}

INSTANTIATE_TEST_SUITE_P(, GiantByAxe, testing::Values(Case{"IronMaw", true, 40}));

class GiantByFist : public Executions {};

TEST_P(GiantByFist, IsBurstAndPaidAlsoWhenSomethingElseKillsItAsItFalls)
{
    // Three frames in, the execution is still running, so the death comes from outside it; the
    // burst and the reward must follow all the same.
    runFrames(3);
    healthOf(enemy)->SenaryoOlumu();
    expectControlBack();
    EXPECT_EQ(paid(), GetParam().reward);
    EXPECT_TRUE(findObject("HeadGib"));
}

INSTANTIATE_TEST_SUITE_P(, GiantByFist, testing::Values(Case{"IronMaw", false, 40}));

// The view is left alone and the arms stay hidden, but the rest of each execution plays.
INSTANTIATE_TEST_SUITE_P(
    WithoutACamera, Executions,
    testing::Values(Case{"Zombi", false, 30, false}, Case{"IronMaw", false, 40, false},
                    Case{"Zombi", true, 25, false}, Case{"IronMaw", true, 40, false}),
    [](const auto& test) { return test.param.enemy + (test.param.endless ? "ByAxe" : "ByFist"); });

}  // namespace
