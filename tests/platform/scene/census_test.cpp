#include "platform/scene/census.h"
#include "platform/scene/roll.h"
#include "support/frames.h"

#include <algorithm>

namespace {

class Counted : public Component {
    void onCreate() override { Census<Counted>::add(*this); }
};

std::vector<int> idsOf(std::vector<Ref<Counted>> found)
{
    std::vector<int> ids;
    for (const Ref<Counted>& it : found)
        ids.push_back(it.id());
    std::ranges::sort(ids);
    return ids;
}

/// What the census finds is what a walk of the scene finds, through every way of coming, going and
/// hiding that a scene has.
void expectTheWalksSet()
{
    EXPECT_EQ(idsOf(Census<Counted>::active()), idsOf(findAll<Counted>()));
}

}  // namespace

TEST(ACensus, FindsWhatAWalkOfTheSceneFinds)
{
    const auto root = Object::create("root");
    const auto branch = Object::create("branch", root);
    const auto leaf = Object::create("leaf", branch);
    root->add<Counted>();
    leaf->add<Counted>();
    branch->add<Counted>()->setEnabled(false);
    const auto persistent = Object::create("persistent");
    persistent->makePersistent();
    persistent->add<Counted>();
    Object::createTemplate("template")->add<Counted>();
    EXPECT_EQ(countOf(Census<Counted>::active()), 4);
    expectTheWalksSet();

    // A hidden branch, made under one and shown later, moved under one and back.
    branch->setActive(false);
    expectTheWalksSet();
    const auto late = Object::create("late", branch);
    late->add<Counted>();
    expectTheWalksSet();
    branch->setActive(true);
    expectTheWalksSet();
    const auto hidden = Object::create("hidden");
    hidden->setActive(false);
    leaf->setParent(hidden);
    expectTheWalksSet();
    leaf->setParent(root);
    expectTheWalksSet();

    // A clone, and what is destroyed at once, at the frame's end and with its tree.
    clone(leaf, root);
    expectTheWalksSet();
    destroyNow(late);
    expectTheWalksSet();
    destroy(root->get<Counted>());
    runFrames(1);
    expectTheWalksSet();
    destroy(branch);
    runFrames(1);
    expectTheWalksSet();
    EXPECT_EQ(countOf(Census<Counted>::active()), 3);
}

namespace {

class Rolled : public Component {};

/// The roll gives what a walk of the whole scene, inactive objects included, gives, in its order.
void expectTheWalksOrder()
{
    std::vector<int> walked;
    for (const Ref<Rolled>& it : findAll<Rolled>(Search::IncludeInactive))
        walked.push_back(it.id());
    std::vector<int> rolled;
    for (const Ref<Rolled>& it : findAllRolled<Rolled>())
        rolled.push_back(it.id());
    EXPECT_EQ(rolled, walked);
}

}  // namespace

TEST(ARoll, FindsWhatAWalkOfTheSceneFindsInItsOrder)
{
    keepRoll<Rolled>();
    const auto persistent = Object::create("persistent");
    persistent->makePersistent();
    persistent->add<Rolled>();
    const auto root = Object::create("root");
    const auto branch = Object::create("branch", root);
    const auto leaf = Object::create("leaf", branch);
    leaf->add<Rolled>();
    root->add<Rolled>();
    branch->add<Rolled>()->setEnabled(false);
    root->add<Rolled>();
    // One made on an object that has never been active is found as well.
    const auto hidden = Object::create("hidden");
    hidden->setActive(false);
    Object::create("never shown", hidden)->add<Rolled>();
    Object::createTemplate("template")->add<Rolled>();
    EXPECT_EQ(countOf(findAllRolled<Rolled>()), 6);
    expectTheWalksOrder();

    // Moved about the tree, made in the middle of it, cloned and put before its original.
    leaf->setParent(hidden);
    expectTheWalksOrder();
    Object::create("middle", root)->add<Rolled>();
    leaf->setParent(root);
    expectTheWalksOrder();
    const auto copy = clone(branch, hidden);
    copy->setParent(root);
    expectTheWalksOrder();

    // What is destroyed at once, at the frame's end and with its tree.
    destroyNow(leaf);
    expectTheWalksOrder();
    destroy(root->get<Rolled>());
    runFrames(1);
    expectTheWalksOrder();
    destroy(branch);
    runFrames(1);
    expectTheWalksOrder();
    EXPECT_EQ(countOf(findAllRolled<Rolled>()), 5);
}
