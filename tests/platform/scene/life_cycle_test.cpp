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
    EXPECT_GT(clocks::now(), 0);
    EXPECT_EQ(clocks::sinceSceneLoad(), 0);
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
