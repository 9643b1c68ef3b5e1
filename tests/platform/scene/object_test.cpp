/*
 * Checks scene objects, handles and resources: a test builds a small tree, acts on it, and
 * compares the outcome with values worked out by hand or with a twin written the plain way. Puppet
 * carries the kinds of field that a clone treats differently, and its creation callback leaves a
 * trace that tells a living object from a template. Watcher writes pose changes to one shared log,
 * which heardOnAMove empties, fills by a single move and returns. A change is heard only if the
 * pose was read since the last one, so tests that listen for notices read first.
 */
#include "platform/scene/resources.h"
#include "support/frames.h"
#include "support/matchers.h"

#include <array>
#include <cstring>
#include <tuple>

namespace {

// Deliberately not a component, so that searches and handles can be tried through a base that the
// scene's own classes know nothing of.
struct Talker {
    virtual ~Talker() = default;
    std::string line = "hello";
};

class Puppet : public Component, public Talker {
public:
    // Holds a handle into the cloned tree and one out of it: the first has to be remapped, the
    // second kept.
    std::vector<Ref<Object>> strings;
    Ref<Talker> partner;
    Event<> tugged;
    SequenceHandle dance;
    // Stays at -1 until onCreate runs, so a template that got no callbacks can be recognised by
    // it.
    Vec3 createdAt{-1};

private:
    void onCreate() override { createdAt = position(); }
};

/// Notes each change of its object's pose, under its own name, in a log that its kind shares.
class Watcher : public Component {
public:
    // Being static it outlives a test, so whoever reads it has to clear it first.
    static inline std::vector<std::string> heard;
    std::string label;

private:
    // Watching is asked for from the creation callback, so a clone's watchers register themselves
    // on the clone when they are created there.
    void onCreate() override { watchTransform(); }
    // One entry per notice, so a watcher told twice of one move would show as a repeated label.
    void onTransformChanged() override { heard.push_back(label); }
};

/// What the watchers of `object` hear as it moves once, its pose read before so that it can be.
std::vector<std::string> heardOnAMove(Object& object)
{
    Watcher::heard.clear();
    std::ignore = object.position();
    object.move(axis::up);
    return Watcher::heard;
}

/// Laid out by cache line, as a crowd's hot parts are.
class alignas(64) Ledger : public Component {
public:
    // More than one 64-byte line, so the last entry, 99, shows that a copy reaches beyond the
    // first.
    std::array<char, 100> entries{};
};

}  // namespace

TEST(Objects, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    const auto parent = Object::create("parent");
    // The quarter turn takes local z to world x and the scale doubles it, so the child at z = 1
    // stands at 10 + 2 = 12 along x.
    parent->setLocalPose({10, 0, 0}, euler(0, 90, 0), Vec3(2));
    const auto child = Object::create("child", parent);
    child->setLocalPosition({0, 0, 1});
    EXPECT_THAT(child->position(), isNear({12, 0, 0}));
    // The point is 2 beyond the child at 12, and the scale of 2 inherited from the parent makes
    // that 1 along the child's own z.
    EXPECT_THAT(child->toLocalPoint({14, 0, 0}), isNear({0, 0, 1}));

    // With no second argument the world pose is kept, so the turn and scale that came from the
    // parent become the child's own.
    child->setParent({});
    EXPECT_THAT(child->position(), isNear({12, 0, 0}));
    EXPECT_THAT(child->forward(), isNear(axis::right));
    EXPECT_THAT(child->localScale(), isNear(Vec3(2)));

    // The local position is now (12, 0, 0). Doubled and turned it becomes (0, 0, -24), and the
    // parent at (10, 1, 0) is added to that.
    child->setParent(parent, Keep::LocalPose);
    parent->move(axis::up);
    EXPECT_THAT(child->position(), isNear({10, 1, -24}));
}

TEST(Objects, WorldPosesFollowEveryMoveWhateverPartOfTheTreeWasReadBetween)
{
    // root -> arm -> hand, and root -> leg; each at one metre along x from its parent.
    const auto root = Object::create("root");
    const auto arm = Object::create("arm", root);
    const auto hand = Object::create("hand", arm);
    const auto leg = Object::create("leg", root);
    for (const auto& part : {arm, hand, leg})
        part->setLocalPosition({1, 0, 0});

    EXPECT_THAT(hand->position(), isNear({2, 0, 0}));
    // Everything below the root was just read and is up to date, so this move has to mark the
    // whole tree again.
    root->setLocalPosition({0, 1, 0});
    EXPECT_THAT(arm->position(), isNear({1, 1, 0}));  // The hand is left stale.
    root->setLocalPosition({0, 2, 0});
    // The second root move came while the hand was already stale; reading it must still give y =
    // 2, not a pose from the first move.
    EXPECT_THAT(hand->position(), isNear({2, 2, 0}));
    EXPECT_THAT(leg->position(), isNear({1, 2, 0}));

    // A bone written under a moved root, as an animator does, and read only then.
    root->setLocalPosition({0, 3, 0});
    hand->setLocalPosition({0, 0, 1});
    EXPECT_THAT(hand->position(), isNear({1, 3, 1}));
    // The hand's local z of 1 now points along x, so it goes from (1, 3, 1) to (2, 3, 0).
    arm->setLocalRotation(euler(0, 90, 0));
    EXPECT_THAT(hand->position(), isNear({2, 3, 0}));

    // One read while it stood elsewhere, then put below a stale parent.
    const auto ring = Object::create("ring");
    EXPECT_THAT(ring->position(), isNear({0, 0, 0}));
    root->setLocalPosition({0, 4, 0});
    // The ring was up to date where it stood. Joining a stale parent must make it stale too, or it
    // would go on reporting the origin.
    ring->setParent(hand, Keep::LocalPose);
    root->setLocalPosition({0, 5, 0});
    EXPECT_THAT(ring->position(), isNear({2, 5, 0}));
    EXPECT_THAT(leg->position(), isNear({1, 5, 0}));

    // A glance that keeps nothing gives the same matrix to the bit, and later moves still reach
    // what was glanced at.
    root->setLocalPosition({0, 6, 0});
    const Mat4 glanced = ring->worldMatrixUnkept();
    EXPECT_EQ(glanced, ring->worldMatrix());
    root->setLocalPosition({0, 7, 0});
    // If the glance before had marked the ring as up to date without storing its matrix, this move
    // or the next would be missed here.
    EXPECT_THAT(Vec3(ring->worldMatrixUnkept()[3]), isNear({2, 7, 0}));
    root->setLocalPosition({0, 8, 0});
    EXPECT_THAT(ring->position(), isNear({2, 8, 0}));

    // A glance through a stale middle below a kept root, then a read of the middle, agree with
    // what a read gives, and so does the next move of the middle.
    EXPECT_THAT(root->position(), isNear({0, 8, 0}));
    // With the scale of 2, the hand's local z of 1 lies 2 away from the arm, which is where the 2
    // in the expected offset comes from.
    arm->setLocalPose({1, 0, 0}, euler(0, 45, 0), Vec3(2));
    const Mat4 throughTheMiddle = ring->worldMatrixUnkept();
    EXPECT_THAT(hand->position(), isNear(Vec3(1, 8, 0) + euler(0, 45, 0) * Vec3(0, 0, 2)));
    EXPECT_EQ(throughTheMiddle, ring->worldMatrix());
    arm->setLocalRotation(euler(0, 90, 0));
    EXPECT_EQ(ring->worldMatrixUnkept(), ring->worldMatrix());
    EXPECT_THAT(ring->position(), isNear(Vec3(1, 8, 0) + euler(0, 90, 0) * Vec3(0, 0, 2)));

    // Glanced at only, then moved to another branch of a tree that has moved since.
    root->setLocalPosition({0, 9, 0});
    EXPECT_THAT(Vec3(ring->worldMatrixUnkept()[3]),
                isNear(Vec3(1, 9, 0) + euler(0, 90, 0) * Vec3(0, 0, 2)));
    // The ring's local position is zero, so it lands on the leg at (1, 9, 0), although its last
    // pose was glanced at and not stored.
    ring->setParent(leg, Keep::LocalPose);
    EXPECT_THAT(Vec3(ring->worldMatrixUnkept()[3]), isNear({1, 9, 0}));
    EXPECT_EQ(ring->worldMatrixUnkept(), ring->worldMatrix());
}

// Compares with exact equality, since the short way to a position has to sum in the same order as
// the full matrix does.
TEST(Objects, AGlanceAtThePlaceAloneAgreesWithTheWholeMatrixToTheBit)
{
    const auto root = Object::create("root");
    const auto middle = Object::create("middle", root);
    const auto tip = Object::create("tip", middle);
    tip->setLocalPosition({0.37f, -1.91f, 2.03f});
    // Poses whose products round, so that any other order of summing would show.
    const std::array<std::tuple<Vec3, Vec3, Vec3>, 4> poses{{
        {{0.1f, 0.2f, 0.3f}, {0, 0, 0}, {1, 1, 1}},
        {{-3.3f, 7.7f, 1.1f}, {13, 71, -29}, {1.3f, 0.7f, 2.9f}},
        {{1e4f, -2e-3f, 5.5f}, {-89, 3, 177}, {0.01f, 3, 0.5f}},
        {{0, 0, 0}, {45, 45, 45}, {-1, 1, 1}},
    }};
    for (const auto& [position, angles, scale] : poses) {
        // Writing both poses makes the chain stale again for the next round, so the three states
        // below are met with every set of poses.
        root->setLocalPose(position, euler(angles.x, angles.y, angles.z), scale);
        middle->setLocalPose(position * 0.3f, euler(angles.z, angles.x, angles.y), scale * 0.9f);
        // Stale all the way up, then with the root kept, then with the whole chain kept.
        EXPECT_EQ(tip->positionUnkept(), Vec3(tip->worldMatrixUnkept()[3]));
        // Reading the root's position here is what keeps it, so the next line starts from a stored
        // root and a stale middle.
        EXPECT_EQ(root->positionUnkept(), root->position());
        EXPECT_EQ(tip->positionUnkept(), Vec3(tip->worldMatrixUnkept()[3]));
        EXPECT_EQ(tip->positionUnkept(), tip->position());
    }
}

TEST(Objects, SearchesAreDepthFirstAndSkipTemplatesAndTheInactive)
{
    Object::createTemplate("b")->add<Puppet>();
    const auto root = Object::create("root");
    const auto a = Object::create("a", root);
    const auto shallow = Object::create("b", root)->add<Puppet>();
    const auto deep = Object::create("b", a)->add<Puppet>();

    // The branch under a comes before the root's second child, so the deeper b is met first, and
    // the template made earlier is passed over.
    EXPECT_EQ(findFirst<Talker>(), deep);
    EXPECT_EQ(findObject("root/b"), shallow->object());
    // Hides the deep b from the search by name, while the path from root->findChild still reaches
    // it.
    a->setActive(false);
    EXPECT_EQ(findObject("b"), shallow->object());
    EXPECT_EQ(root->findChild("a/b"), deep->object());
    EXPECT_THAT(findAll<Puppet>(Search::IncludeInactive), testing::ElementsAre(deep, shallow));
    EXPECT_EQ(shallow->object()->getByTypeName("Puppet"), shallow);
}

TEST(Objects, EachWatcherHearsAMoveOnceInTheOrderOfTheComponentsAsTheyComeAndGo)
{
    using Names = std::vector<std::string>;
    const auto figure = Object::create("figure");
    EXPECT_EQ(heardOnAMove(*figure), Names{});
    // A component that does not watch stands before the watchers, and must neither be told of a
    // move nor shift who is.
    figure->add<Puppet>();
    std::vector<Ref<Watcher>> watchers;
    for (const char* label : {"a", "b", "c"}) {
        watchers.push_back(figure->add<Watcher>());
        watchers.back()->label = label;
    }
    EXPECT_EQ(heardOnAMove(*figure), (Names{"a", "b", "c"}));
    // A pose written again before it was read is not heard again.
    Watcher::heard.clear();
    figure->setLocalPosition({0, 5, 0});
    // The move inside heardOnAMove left the pose unread, so this second write has nobody to tell.
    EXPECT_EQ(Watcher::heard, Names{});

    // The labels come across by value, and since both figures write to one log, a notice that
    // reached the wrong figure would show as extra names.
    const Ref<Object> copy = clone(figure);
    EXPECT_EQ(heardOnAMove(*copy), (Names{"a", "b", "c"}));
    // Takes out the middle watcher, then the first, so that the list is closed up from both places
    // before a new one joins at its end.
    destroyNow(watchers[1]);
    EXPECT_EQ(heardOnAMove(*figure), (Names{"a", "c"}));
    destroyNow(watchers[0]);
    EXPECT_EQ(heardOnAMove(*figure), Names{"c"});
    figure->add<Watcher>()->label = "d";
    EXPECT_EQ(heardOnAMove(*figure), (Names{"c", "d"}));
    EXPECT_EQ(heardOnAMove(*copy), (Names{"a", "b", "c"}));
}

// A turn written again to the same bits is left out, with the marks that it would make; any
// other, however small, is written, and the poses come out as the plain write gives them.
TEST(Objects, ATurnToTheSameBitsIsLeftOutAndEveryOtherIsWrittenAsThePlainWriteWould)
{
    // The fixed seed gives the same turns on each run, so a failing index can be met again.
    Random random(41);
    const auto angle = [&] { return random.range(-180.0f, 180.0f); };
    const auto parent = Object::create("parent");
    const auto root = Object::create("root");
    const auto child = Object::create("child", parent);
    const auto plainRoot = Object::create("plain root");
    const auto plainChild = Object::create("plain child", parent);
    for (const auto& object : {root, child})
        object->add<Watcher>()->label = object->name;
    // The order matters: index 1 is the pair under the parent, for which the loop turns a world
    // rotation into a local one.
    const std::array<std::pair<Ref<Object>, Ref<Object>>, 2> pairs{
        {{root, plainRoot}, {child, plainChild}}};
    std::array<int, 2> leftOut{};
    for (int i = 0; i < 3000; ++i) {
        // The parent changes each round, so the child's world rotation does too, even when its
        // local one is kept.
        parent->setLocalPose({random.range(-9.0f, 9.0f), 0, 1}, euler(angle(), angle(), angle()),
                             Vec3(random.range(0.5f, 2.0f)));
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const auto& [object, plain] = pairs[k];
            // Read, so that a change can be heard; a third of the turns are the one it has.
            std::ignore = object->position();
            const Quat turn = i % 3 == 0 ? object->rotation() : euler(angle(), angle(), angle());
            const Quat before = object->localRotation();
            Watcher::heard.clear();
            object->setRotation(turn);
            // The twin is written without any comparison: the turn itself for the root, and the
            // turn with the parent's rotation taken off for the child.
            plain->setLocalRotation(
                glm::normalize(k == 1 ? conjugate(parent->rotation()) * turn : turn));
            const Quat written = plain->localRotation();
            // Compares bytes, as equality of floats would take 0 and -0 for the same.
            const bool same = std::memcmp(&before, &written, sizeof(Quat)) == 0;
            leftOut[k] += same;
            // Silence and equal bits must go together: a notice for an unchanged turn fails, and
            // so does a changed turn that nobody hears.
            ASSERT_EQ(Watcher::heard.empty(), same) << object->name << " " << i;
            const Quat now = object->localRotation();
            ASSERT_EQ(std::memcmp(&now, &written, sizeof(Quat)), 0) << object->name << " " << i;
            ASSERT_EQ(object->worldMatrix(), plain->worldMatrix()) << object->name << " " << i;
        }
    }
    // Most of the root's own turns come back to its bits, normalised again; each case is met.
    EXPECT_GT(leftOut[0], 500);
    // Taking the parent's rotation off again rounds, so far fewer of the child's repeated turns
    // can be counted on to match.
    EXPECT_GT(leftOut[1], 0);
}

TEST(Objects, ACloneKeepsValuesRemapsInnerHandlesAndLeavesTheRestBehind)
{
    const auto outsider = Object::create("outsider");
    const auto puppet = Object::create("Puppet")->add<Puppet>();
    const auto hand = Object::create("Hand", puppet->object());
    // The partner lies inside the tree to be cloned, so the copy's handle has to lead to the
    // copied hand.
    puppet->partner = hand->add<Puppet>([](Puppet& it) { it.line = "hi"; });
    puppet->strings = {hand, outsider};
    puppet->tugged.subscribe([] {});
    puppet->dance = puppet->after(5, [] {});
    hand->add<Ledger>()->entries[99] = 'z';

    const auto copy = clone(puppet->object(), {1, 2, 3}, {})->get<Puppet>();
    EXPECT_EQ(copy->object()->name, "Puppet(Clone)");
    for (const Ref<Object>& part : copy->object()->tree())
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(part.get()) % alignof(Object), 0u);
    const Ref<Ledger> ledger = copy->object()->child(0)->get<Ledger>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ledger.get()) % alignof(Ledger), 0u);
    EXPECT_EQ(ledger->entries[99], 'z');
    // The original was created at the origin, so this shows that the clone was placed, and its
    // values copied, before its onCreate ran.
    EXPECT_THAT(copy->createdAt, isNear({1, 2, 3}));
    EXPECT_FALSE(copy->tugged.hasListeners());
    EXPECT_FALSE(copy->dance.isRunning());

    // With the original gone, a handle that still led into it would be dead, so the checks below
    // prove the remapping.
    destroyNow(puppet->object());
    runFrames();
    EXPECT_THAT(copy->strings, testing::ElementsAre(copy->object()->child(0), outsider));
    EXPECT_EQ(copy->partner->line, "hi");
}

TEST(Objects, AHandleStaysAKeyOfItsOwnAfterItsTargetDiesAndTheSlotIsReused)
{
    const auto first = Object::create("first");
    const Ref<Puppet> part = first->add<Puppet>();
    std::unordered_map<Ref<Object>, int> hashed{{first, 1}};
    std::map<Ref<Object>, int> ordered{{first, 1}};
    destroyNow(first);

    Ref<Object> heir;
    // The objects made on the way stay alive and keep their slots, so the freed one comes up in
    // time; the limit ends the search if it never does.
    for (int i = 0; i < 1000 && !heir; ++i)
        if (const auto made = Object::create("heir"); made.key().slot == first.key().slot)
            heir = made;
    ASSERT_TRUE(heir) << "a freed slot is taken again";
    EXPECT_FALSE(first);
    EXPECT_FALSE(part);
    EXPECT_EQ(first.get(), nullptr);
    // Both have the same slot, so the key must hold something more. By slot alone, hashed[heir] =
    // 2 would overwrite the entry of first.
    EXPECT_NE(first, heir);

    hashed[heir] = 2;
    ordered[heir] = 2;
    EXPECT_EQ(hashed.size(), 2u);
    EXPECT_EQ(ordered.size(), 2u);
    // A dead handle must hash and sort as it did alive, or its entry could no longer be found or
    // erased.
    EXPECT_EQ(hashed.at(first), 1);
    EXPECT_EQ(ordered.at(first), 1);
    EXPECT_EQ(hashed.at(heir), 2);
}

TEST(Resources, AreMadeOnceOnFirstUseWhateverTheCase)
{
    int builds = 0;
    resources::addTemplate("Toys/Puppet", [&](Ref<Object> root) {
        ++builds;
        root->add<Puppet>();
    });
    resources::addTemplate("ToysAndMore/Kite", [](Ref<Object>) {});
    // The slash ends the folder's name, so ToysAndMore is left out, and listing the paths builds
    // nothing.
    EXPECT_THAT(resources::paths<Object>("toys/"), testing::ElementsAre("Toys/Puppet"));
    EXPECT_EQ(builds, 0);

    const auto puppet = resources::loadTemplate("toys/PUPPET");
    EXPECT_EQ(resources::loadTemplate("Toys/Puppet"), puppet);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(puppet->get<Puppet>()->createdAt, Vec3(-1)) << "a template gets no callbacks";
    EXPECT_TRUE(clone(puppet)->isActive());
    // The type is part of the key, so a path known for an object gives nothing for an int.
    EXPECT_FALSE(resources::load<int>("Toys/Puppet"));
}

TEST(Resources, ForgottenOnlyWhenNothingElseHoldsThemAndThenMadeAnew)
{
    int made = 0;
    for (const char* path : {"Songs/Held", "Songs/Loose", "Other/Loose"})
        resources::add<std::string>(path, [&made, path] {
            ++made;
            return std::make_shared<std::string>(path);
        });
    const Shared<std::string> held = resources::load<std::string>("Songs/Held");
    // The handle returned here ends with the statement, which leaves this string with no holder
    // outside the resources.
    EXPECT_TRUE(resources::load<std::string>("Songs/Loose"));
    // A bare pointer does not hold the string, so it survives by its folder alone; a Shared would
    // keep it whatever the prefix.
    const std::string* other = resources::load<std::string>("Other/Loose").get();
    EXPECT_EQ(made, 3);

    resources::forgetUnheld<std::string>("Songs/");
    EXPECT_EQ(resources::load<std::string>("Songs/Held"), held);
    EXPECT_EQ(resources::load<std::string>("Other/Loose").get(), other) << "outside the prefix";
    EXPECT_EQ(made, 3);
    const Shared<std::string> again = resources::load<std::string>("Songs/Loose");
    EXPECT_EQ(*again, "Songs/Loose");
    EXPECT_EQ(made, 4) << "made anew";
}

TEST(Resources, ForgettingAFolderLetsGoOfWhatWasNotLoadedSinceUnlessItIsHeld)
{
    int roars = 0;
    resources::add<std::string>("Place/Roar", [&roars] {
        ++roars;
        return std::make_shared<std::string>("roar");
    });
    // The boss's making loads his roar, so each load of him counts as one of the roar.
    resources::addTemplate("Place/Boss", [](Ref<Object> root) {
        root->add<Puppet>();
        EXPECT_TRUE(resources::load<std::string>("Place/Roar"));
    });
    resources::add<std::string>("Place/Held", [] { return std::make_shared<std::string>("held"); });
    resources::addTemplate("Place/Guard", [](Ref<Object>) {});
    resources::addTemplate("Elsewhere/Guard", [](Ref<Object>) {});

    // A mark to compare loads with; taken before the first one, so that the boss does not yet
    // count as loaded.
    const resources::Since start = resources::now();
    EXPECT_FALSE(resources::loadedSince<Object>("Place/Boss", start));
    const Ref<Object> boss = resources::loadTemplate("Place/Boss");
    const Ref<Object> guard = resources::loadTemplate("Place/Guard");
    const Shared<std::string> held = resources::load<std::string>("Place/Held");
    const Ref<Object> elsewhere = resources::loadTemplate("Elsewhere/Guard");
    EXPECT_TRUE(resources::loadedSince<Object>("place/boss", start));
    EXPECT_FALSE(resources::loadedSince<std::string>("Place/Boss", start)) << "a type of its own";

    const resources::Since built = resources::now();
    // Nothing is built this time, yet the load counts for the roar as well, which was loaded while
    // the boss was made.
    EXPECT_EQ(resources::loadTemplate("Place/Boss"), boss);
    EXPECT_TRUE(resources::loadedSince<std::string>("Place/Roar", built)) << "through the boss";
    resources::forgetUnloadedSince("Place/", built);
    EXPECT_TRUE(boss) << "loaded since";
    // A Ref does not keep a template alive as a Shared keeps the string: guard is still in scope
    // here, and its target is gone.
    EXPECT_FALSE(guard) << "destroyed";
    EXPECT_EQ(resources::load<std::string>("Place/Held"), held);
    EXPECT_EQ(roars, 1);

    // The mark is taken in the call itself, so the loads above all lie before it and only a holder
    // can save a resource in the folder.
    resources::forgetUnloadedSince("Place/", resources::now());
    EXPECT_FALSE(boss);
    EXPECT_TRUE(elsewhere) << "outside the folder";
    EXPECT_EQ(resources::load<std::string>("Place/Held"), held) << "still held";
    ASSERT_TRUE(resources::loadTemplate("Place/Boss"));
    EXPECT_TRUE(resources::loadTemplate("Place/Boss")->get<Puppet>()) << "made anew";
    // One roar for the first boss and one for his successor: the roar was forgotten with him and
    // had to be made again.
    EXPECT_EQ(roars, 2) << "and what nothing else held with him";
}
