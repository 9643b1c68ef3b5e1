/*
 * Runs coroutine sequences on an actor and reads the order of events from a string that they
 * append to. Guards inside the bodies append " tidied" as their locals unwind, so a trace shows
 * both how far a sequence got and whether it was cleaned up. The fixture makes a new actor for
 * each test, and the tests advance the frames themselves between checks.
 */
#include "support/expected_errors.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace {

class Actor : public Component {
public:
    std::string trace;
    SequenceHandle handle;

    Sequence inner()
    {
        const ScopeGuard tidy([this] { trace += " tidied"; });
        trace += " inner";
        co_await seconds(0.5f);
    }

    Sequence outer()
    {
        trace += "outer";
        co_await inner();
        trace += " done";
    }

    // Stopping from inside does not cut the body short at once: it runs on to its next wait, so
    // "ran on" is logged before " tidied", and " too far" never is.
    Sequence stopItself()
    {
        const ScopeGuard tidy([this] { trace += " tidied"; });
        co_await nextFrame();
        stopAllSequences();
        trace += "ran on";
        co_await nextFrame();
        trace += " too far";
    }

    Sequence touch(Ref<Object> target)
    {
        co_await realSeconds(0.1f);
        target->setActive(false);
    }

    Sequence touchNested(Ref<Object> target)
    {
        co_await touch(target);
        trace += "too far";
    }
};

class Sequences : public testing::Test {
protected:
    Ref<Actor> actor = Object::create("actor")->add<Actor>();
};

}  // namespace

TEST_F(Sequences, RunToTheirFirstWaitAndSurviveDisabling)
{
    const SequenceHandle handle = actor->start(actor->outer());
    EXPECT_EQ(actor->trace, "outer inner");
    actor->setEnabled(false);
    // The half-second wait takes 30 frames, so 29 leave it pending and one more ends it.
    runFrames(29);
    EXPECT_TRUE(handle.isRunning());
    runFrames();
    EXPECT_EQ(actor->trace, "outer inner tidied done");
    EXPECT_FALSE(handle.isRunning());
    handle.stop();
}

TEST_F(Sequences, EveryWayOfStoppingUnwindsNestedLocals)
{
    const std::function<void(Actor&)> ways[]{
        [](Actor& it) { it.handle.stop(); },
        [](Actor& it) { it.stopAllSequences(); },
        [](Actor& it) { it.object()->setActive(false); },
        [](Actor& it) { destroyNow(it); },
    };
    for (const auto& stop : ways) {
        Actor& victim = *Object::create("victim")->add<Actor>();
        victim.handle = victim.start(victim.outer());
        stop(victim);
        EXPECT_EQ(victim.trace, "outer inner tidied");
        runSeconds(1);
    }
}

TEST_F(Sequences, MayStopThemselves)
{
    actor->start(actor->stopItself());
    runFrames(3);
    EXPECT_EQ(actor->trace, "ran on tidied");
}

TEST_F(Sequences, ADeadHandleEndsOnlyTheSequenceThatUsedIt)
{
    const auto target = Object::create("target");
    actor->start(actor->touchNested(target));
    int ticks = 0;
    actor->every(0.25f, 0.25f, [&] { ++ticks; });
    // The sequence is already waiting out its 0.1 seconds, so the target dies before it is
    // touched. The failure ends the outer sequence too, while the timer ticks on at 0.25, 0.5,
    // 0.75 and 1.
    destroy(target);

    const ExpectedErrors errors;
    runSeconds(1);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(actor->trace, "");
    EXPECT_EQ(ticks, 4);
}

TEST_F(Sequences, OnlyRealTimePassesDuringAPause)
{
    clocks::setScale(0);
    float progress = 0;
    actor->start(realTween(0.5f, [&](float t) { progress = t; }));
    const SequenceHandle waiting = actor->start(actor->outer());
    runSeconds(1);
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(waiting.isRunning());
}
