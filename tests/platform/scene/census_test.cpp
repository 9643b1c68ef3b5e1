#include "platform/scene/census.h"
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
