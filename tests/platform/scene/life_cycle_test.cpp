#include "platform/scene/scenes.h"
#include "support/expected_errors.h"
#include "support/frames.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> journal;
/// Frame systems and scene events keep their listeners for the rest of the process, so those that
/// a test adds write in the journal only while it runs.
bool framesHeard = false;
bool scenesHeard = false;

std::vector<std::string> takeJournal()
{
    return std::exchange(journal, {});
}

/// Writes its callbacks in the journal, after its object's name.
class Witness : public Component {
public:
    Ref<Object> neighbour;

protected:
    void note(std::string_view what) { journal.push_back(object()->name + ' ' += what); }

private:
    void onCreate() override { note(neighbour ? "create, wired" : "create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note(neighbour ? "destroy, wired" : "destroy"); }
};

class EarlyWitness : public Witness {
public:
    static constexpr int executionOrder = -100;
};

/// Notes when its memory is given back.
class Tombstone : public Component {
public:
    Tombstone() = default;
    Tombstone(const Tombstone&) = default;
    ~Tombstone() override { journal.emplace_back("freed"); }
};

class Updater : public Component {
public:
    std::function<void()> action;

private:
    void onUpdate() override { action(); }
};

Sequence noteEveryFrame()
{
    while (true) {
        co_await nextFrame();
        journal.emplace_back("sequence");
    }
}

class LifeCycle : public testing::Test {
protected:
    LifeCycle() { journal.clear(); }
    ~LifeCycle() override
    {
        framesHeard = false;
        scenesHeard = false;
    }
};

}  // namespace

TEST_F(LifeCycle, AddingCreatesAtOnceAndStartsWithTheNextFrame)
{
    const auto witness = Object::create("a")->add<Witness>();
    EXPECT_THAT(takeJournal(), ElementsAre("a create", "a enable"));

    framesHeard = true;
    frame::addSystem(Stage::Input, [] {
        if (framesHeard)
            journal.emplace_back("input");
    });
    frame::addSystem(Stage::Animation, [] {
        if (framesHeard)
            journal.emplace_back("animation");
    });
    frame::beforeRender.subscribe([] {
        if (framesHeard)
            journal.emplace_back("before render");
    });
    witness->start(noteEveryFrame());
    destroy(witness->object());
    EXPECT_TRUE(witness);

    runFrames();
    EXPECT_THAT(takeJournal(), ElementsAre("input", "a start", "a update", "sequence", "animation",
                                           "a late", "a disable", "a destroy", "before render"));
    EXPECT_FALSE(witness);
}

TEST_F(LifeCycle, InactiveObjectsGetNothingAndReactivationNeverStartsAgain)
{
    const auto parent = Object::create("parent");
    parent->setActive(false);
    Object::create("a", parent)->add<Witness>();
    runFrames();
    EXPECT_THAT(takeJournal(), IsEmpty());

    parent->setActive(true);
    runFrames();
    EXPECT_THAT(takeJournal(),
                ElementsAre("a create", "a enable", "a start", "a update", "a late"));

    parent->setActive(false);
    parent->setActive(true);
    runFrames();
    EXPECT_THAT(takeJournal(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST_F(LifeCycle, ADisabledComponentIsCreatedButNeverStarted)
{
    Object::create("a")->add<Witness>([](Witness& it) { it.setEnabled(false); });
    runFrames(2);
    EXPECT_THAT(takeJournal(), ElementsAre("a create"));
}

TEST_F(LifeCycle, ExecutionOrderBeatsArrival)
{
    Object::create("plain")->add<Witness>();
    Object::create("early")->add<EarlyWitness>();
    takeJournal();
    runFrames();
    EXPECT_THAT(takeJournal(), ElementsAre("early start", "plain start", "early update",
                                           "plain update", "early late", "plain late"));
}

TEST_F(LifeCycle, UpdatesKeepTheirOrderAsComponentsLeaveAndComeBackFewOrMany)
{
    std::vector<Ref<Witness>> witnesses;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        witnesses.push_back(Object::create(fmt::format("w{:02}", i))->add<Witness>());
        expected.push_back(fmt::format("w{:02} update", i));
    }
    runFrames();
    const auto updates = [] {
        std::vector<std::string> seen;
        std::ranges::copy_if(takeJournal(), std::back_inserter(seen),
                             [](const std::string& entry) { return entry.ends_with(" update"); });
        return seen;
    };
    const auto toggle = [&](int i, bool on) {
        witnesses[i]->setEnabled(on);
        const std::string entry = fmt::format("w{:02} update", i);
        std::erase(expected, entry);
        if (on)
            expected.push_back(entry);
    };
    // A few leave, one comes back at the end; then so many leave that the gaps close, and those
    // after them, renumbered, still leave as themselves.
    const std::vector<std::vector<std::pair<int, bool>>> rounds{
        {{5, false}, {20, false}},
        {{5, true}, {10, false}},
        {{30, false}, {31, false}, {32, false}, {1, false}},
        {{35, false}, {5, false}, {39, false}},
        {{30, true}, {2, false}, {3, false}, {4, false}, {6, false}, {7, false}},
        {{20, true}, {38, false}},
    };
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        SCOPED_TRACE(round);
        takeJournal();
        for (const auto& [i, on] : rounds[round])
            toggle(i, on);
        runFrames();
        EXPECT_EQ(updates(), expected);
    }
}

// The old scene is freed before the new one is built, so that the two never need memory at once.
TEST_F(LifeCycle, ALoadTakesLeaveOfTheOldSceneAndBuildsTheNewOneWhole)
{
    scenes::add("Room", [] {
        const auto witness = Object::create("a")->add<Witness>();
        witness->neighbour = Object::create("neighbour");
        witness->neighbour->add<Tombstone>();
    });
    scenes::startUp({});
    const auto keeper = Object::create("keeper");
    keeper->makePersistent();
    scenesHeard = true;
    scenes::unloaded.subscribe([](const std::string&) {
        if (scenesHeard)
            journal.emplace_back("unloaded");
    });
    scenes::loaded.subscribe([](const std::string&) {
        if (scenesHeard)
            journal.emplace_back("loaded");
    });
    takeJournal();

    EXPECT_FALSE(scenes::load("Nowhere"));
    EXPECT_TRUE(scenes::load("Room"));
    runFrames();
    EXPECT_THAT(takeJournal(),
                ElementsAre("a update", "a late", "a disable", "a destroy, wired", "unloaded",
                            "freed", "a create, wired", "a enable", "loaded", "a start"));
    EXPECT_EQ(rootObjects().back(), keeper);
    EXPECT_GT(clocks::sinceLaunch(), 0);
    EXPECT_EQ(clocks::now(), 0);
    EXPECT_EQ(clocks::realNow(), 0);
}

namespace {

/// Notes, on the real clock, when each of its waits ends.
class Sleeper : public Component {
public:
    std::vector<std::pair<std::string, float>> woke;

    Sequence sleep(detail::TimedWait wait, std::string name)
    {
        co_await wait;
        woke.emplace_back(std::move(name), clocks::realNow());
    }
};

}  // namespace

// A scene reads its clocks as it would first in the launch, to the last bit, however long the
// scene before it ran.
TEST_F(LifeCycle, EachSceneReadsItsClocksFromZero)
{
    static std::vector<std::pair<float, float>> reads;
    addTestScene("ClockRoom", [] {
        Object::create("reader")->add<Updater>()->action = [] {
            reads.emplace_back(clocks::now(), clocks::realNow());
        };
    });
    // The scene before reads in the frame that ends with the load. The game puts the time scale
    // back with each load, so it is set after.
    const auto readScene = [] {
        scenes::load("ClockRoom");
        runFrames();
        clocks::setScale(0.7f);
        reads.clear();
        runFrames(600);
        return reads;
    };
    const double launchedBefore = clocks::preciseSinceLaunch();
    const auto first = readScene();
    ASSERT_EQ(first.size(), 600U);
    EXPECT_EQ(first[0], std::pair(0.7f * testFrameLength, testFrameLength));
    runFrames(1234);
    EXPECT_EQ(readScene(), first);
    EXPECT_NEAR(clocks::preciseSinceLaunch() - launchedBefore, 2436 * testFrameLength, 1e-3);
}

// What outlives a load keeps what it waits for as far off as it was, on each clock, and a time
// kept in a static reads as its first value in the next scene.
TEST_F(LifeCycle, WhatOutlivesALoadKeepsItsWaits)
{
    addTestScene("Hall", [] {});
    scenes::load("Hall");
    runFrames(2000);
    clocks::setScale(0.5f);
    const auto sleeper = Object::create("sleeper")->add<Sleeper>();
    sleeper->object()->makePersistent();
    const auto doomed = Object::create("doomed");
    doomed->makePersistent();
    sleeper->start(sleeper->sleep(seconds(1), "game"));
    sleeper->start(sleeper->sleep(realSeconds(0.5f), "real"));
    destroy(doomed, 1.2f);
    static clocks::Moment lastSeen{-1};
    lastSeen = clocks::now();
    EXPECT_EQ(lastSeen, clocks::now());
    runSeconds(0.25f);

    scenes::load("Hall");
    runFrames();
    // As before the load, which in the game puts the time scale back.
    clocks::setScale(0.5f);
    EXPECT_EQ(lastSeen, -1);
    lastSeen = 3;
    EXPECT_EQ(lastSeen, 3);
    // 0.25 s of real time and 0.875 s of game time were left, and 1.075 s until the destruction.
    runSeconds(2.1f);
    EXPECT_TRUE(doomed);
    runSeconds(0.1f);
    EXPECT_FALSE(doomed);
    ASSERT_EQ(sleeper->woke.size(), 2U);
    EXPECT_EQ(sleeper->woke[0].first, "real");
    EXPECT_NEAR(sleeper->woke[0].second, 0.25f, 0.02f);
    EXPECT_EQ(sleeper->woke[1].first, "game");
    EXPECT_NEAR(sleeper->woke[1].second, 1.75f, 0.02f);
}

// What takes turns in the order that a scene makes its things counts them afresh in each scene.
TEST_F(LifeCycle, ACounterStartsAgainWithEachLoad)
{
    static std::vector<int> turns;
    addTestScene("CountingRoom", [] {
        static scenes::Counter counter;
        for (int i = 0; i < 3; ++i)
            turns.push_back(counter.next());
    });
    for (int load = 0; load < 2; ++load) {
        scenes::load("CountingRoom");
        runFrames();
    }
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(LifeCycle, HooksRunInThreePhasesRoundTheFirstScene)
{
    scenes::add("Room", [] { Object::create("a")->add<Witness>(); });
    const scenes::Hook first[]{[] { journal.emplace_back("registration"); }};
    const scenes::Hook second[]{[] { journal.emplace_back("before"); }};
    const scenes::Hook third[]{[] { journal.emplace_back("after"); }};
    scenes::startUp({first, second, third});
    EXPECT_THAT(takeJournal(),
                ElementsAre("registration", "before", "a create", "a enable", "after", "a start"));
}

TEST_F(LifeCycle, UsingADeadHandleIsLoggedAndTheFrameGoesOn)
{
    const auto gone = Object::create("gone");
    destroyNow(gone);
    Object::create("takes its slot");
    Object::create("careless")->add<Updater>()->action = [gone] { gone->setActive(false); };
    Object::create("a")->add<Witness>();

    const ExpectedErrors errors;
    runFrames();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_THAT(journal, testing::Contains("a update"));
}

TEST_F(LifeCycle, AnUpdateMayDestroyItselfAndThoseStillToRun)
{
    const auto root = Object::create("root");
    root->add<Updater>()->action = [root] { destroyNow(root); };
    Object::create("a", root)->add<Witness>();
    takeJournal();
    runFrames(2);
    EXPECT_THAT(takeJournal(), ElementsAre("a start", "a disable", "a destroy"));
    EXPECT_EQ(objectCount(), 0);
}

TEST_F(LifeCycle, APauseStopsGameTimeButNotTheFrames)
{
    const auto doomed = Object::create("a");
    doomed->add<Witness>();
    destroy(doomed, 0.1f);
    clocks::setScale(0);
    runSeconds(1);
    EXPECT_TRUE(doomed);
    EXPECT_EQ(std::ranges::count(journal, "a update"), 60);

    clocks::setScale(1);
    const double before = clocks::preciseNow();
    frame::step(5);
    EXPECT_NEAR(clocks::preciseNow() - before, clocks::longestFrame, 1e-6);
    EXPECT_FALSE(doomed);
}
