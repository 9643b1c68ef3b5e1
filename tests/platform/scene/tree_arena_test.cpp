/*
 * Clones a small figure with and without a gathering in scope and compares where the copies lie,
 * which ids they get and in what order they are destroyed. A gathering works by scope: what is
 * created while it lives may go into the arena under the kind number it was given. The tests then
 * follow the arena's usage counts as blocks are filled, emptied, reused and given back.
 * Destruction is followed by a run of frames before the counts are read.
 */
#include "platform/scene/tree_arena.h"
#include "support/frames.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// Notes the order in which its kind is destroyed.
class Mark : public Component {
public:
    // Shared by every mark and written by the destructor, so it must be null again before the
    // vector it points to goes out of scope.
    static inline std::vector<std::string>* gone = nullptr;
    std::string label;
    Ref<Object> friendOf;

    ~Mark() override
    {
        if (gone)
            gone->push_back(label);
    }

private:
    // The added mark is labelled "woken", not "body", so it adds nothing further and the chain
    // ends after one.
    void onCreate() override
    {
        // What a part adds to its figure as it wakes lies with the figure too.
        if (label == "body")
            object()->add<Mark>([](Mark& it) { it.label = "woken"; });
    }
};

// The alignment is stricter than ordinary allocation has to give, so a copy packed behind smaller
// components shows whether the arena pads for it.
class alignas(64) Hot : public Component {
public:
    std::array<char, 200> fields{};
};

/// A figure: a root with two parts, and two bones below, one with a part of its own.
Ref<Object> figureTemplate()
{
    const auto root = Object::createTemplate("Figure");
    root->add<Mark>([](Mark& it) { it.label = "body"; });
    root->add<Hot>()->fields[199] = 'h';
    const auto hip = Object::create("Hip", root);
    const auto knee = Object::create("Knee", hip);
    // The handle points inside the figure, so a clone must redirect it to its own hip and not keep
    // the template's.
    knee->add<Mark>([&](Mark& it) {
        it.label = "knee";
        it.friendOf = hip;
    });
    return root;
}

// The cast to a void pointer yields the start of the complete object, whatever the offset of its
// Component base, so the addresses can be compared as places in memory.
std::vector<const void*> addressesOf(const Ref<Object>& root)
{
    std::vector<const void*> addresses;
    for (const Ref<Object>& part : root->tree()) {
        addresses.push_back(part.get());
        for (Component* component : part->componentsView())
            addresses.push_back(dynamic_cast<const void*>(component));
    }
    return addresses;
}

std::vector<int> idsOf(const Ref<Object>& root)
{
    std::vector<int> ids;
    for (const Ref<Object>& part : root->tree()) {
        ids.push_back(part->id());
        for (Component* component : part->componentsView())
            ids.push_back(component->id());
    }
    return ids;
}

}  // namespace

TEST(TreeArena, AGatheredCloneLiesInOneBlockInTheOrderAFrameReadsIt)
{
    const auto original = figureTemplate();
    const Ref<Object> loose = clone(original);
    Ref<Object> gathered;
    {
        const tree_arena::Gathering together(1);
        gathered = clone(original);
    }

    for (const void* address : addressesOf(loose))
        EXPECT_FALSE(tree_arena::holds(address));
    const std::vector<const void*> addresses = addressesOf(gathered);
    for (const void* address : addresses)
        EXPECT_TRUE(tree_arena::holds(address));
    // The distance is between the starts of the lowest and highest entity; under 4096 bytes means
    // that the whole figure sits close together.
    const auto [low, high] = std::ranges::minmax(addresses);
    EXPECT_LT(static_cast<const char*>(high) - static_cast<const char*>(low), 4096);

    // The root first, then every component of the copy, then the bones, then what woke up.
    const Ref<Object> hip = gathered->child(0);
    const Ref<Object> knee = hip->child(0);
    const auto* root = static_cast<const void*>(gathered.get());
    const auto* body = dynamic_cast<const void*>(gathered->componentsView()[0]);
    const auto* kneeMark = dynamic_cast<const void*>(knee->componentsView()[0]);
    // Index 2 follows the two components copied from the template, the body mark and Hot: this one
    // was added while the copy woke.
    const auto* woken = dynamic_cast<const void*>(gathered->componentsView()[2]);
    EXPECT_EQ(low, root);
    EXPECT_LT(body, kneeMark);
    EXPECT_LT(kneeMark, static_cast<const void*>(hip.get()));
    EXPECT_LT(static_cast<const void*>(hip.get()), static_cast<const void*>(knee.get()));
    EXPECT_LT(static_cast<const void*>(knee.get()), woken);

    // The same copy as any clone: values, alignment, inner handles, and ids in the same order.
    const Ref<Hot> hot = gathered->get<Hot>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(hot.get()) % 64, 0u);
    EXPECT_EQ(hot->fields[199], 'h');
    EXPECT_EQ(knee->get<Mark>()->friendOf, hip);
    const std::vector<int> looseIds = idsOf(loose);
    const std::vector<int> gatheredIds = idsOf(gathered);
    ASSERT_EQ(looseIds.size(), gatheredIds.size());
    // Both clones draw different ids, so only the distances from each root's id can be compared.
    for (std::size_t i = 1; i < looseIds.size(); ++i)
        EXPECT_EQ(gatheredIds[i] - gatheredIds[0], looseIds[i] - looseIds[0]) << i;

    destroy(loose);
    destroy(gathered);
    runFrames();
    EXPECT_EQ(tree_arena::usage().entities, 0);
}

TEST(TreeArena, ABlockIsGivenBackOnlyWhenAllInItIsGoneAndDestructorsKeepTheirOrder)
{
    const auto original = figureTemplate();
    std::vector<std::string> looseOrder;
    std::vector<std::string> gatheredOrder;
    for (const bool gather : {false, true}) {
        std::vector<std::string>& order = gather ? gatheredOrder : looseOrder;
        Mark::gone = &order;
        const tree_arena::Usage before = tree_arena::usage();
        Ref<Object> copy;
        {
            // Optional, so that one loop body serves both rounds; the gathering, if there is one,
            // ends with this scope, before the usage is read.
            std::optional<tree_arena::Gathering> together;
            if (gather)
                together.emplace(2);
            copy = clone(original);
        }
        const int entities = tree_arena::usage().entities - before.entities;
        // Seven are three objects, the three components copied from the template and the one added
        // on waking.
        EXPECT_EQ(entities, gather ? 7 : 0);

        // One part destroyed alone is taken back with its block, not before.
        const Ref<Mark> knee = copy->child(0)->child(0)->get<Mark>();
        destroy(knee);
        runFrames();
        EXPECT_FALSE(knee);
        // The count of entities falls from 7 to 6 at once, but the block stays in use for the six
        // that remain.
        EXPECT_EQ(tree_arena::usage().entities - before.entities, gather ? 6 : 0);
        EXPECT_EQ(tree_arena::usage().blocks - before.blocks, gather ? 1 : 0);

        destroy(copy);
        runFrames();
        EXPECT_EQ(tree_arena::usage().entities, before.entities);
        EXPECT_EQ(tree_arena::usage().blocks, before.blocks);
        EXPECT_EQ(tree_arena::usage().chunks, before.chunks) << "the empty chunk goes back";
    }
    Mark::gone = nullptr;
    // The knee comes first because it was destroyed alone; the other two follow when the rest of
    // the copy goes.
    EXPECT_THAT(looseOrder, testing::ElementsAre("knee", "body", "woken"));
    EXPECT_EQ(gatheredOrder, looseOrder);
}

TEST(TreeArena, AnEmptyBlockIsTakenAgainByTheNextOfItsKind)
{
    const auto original = figureTemplate();
    const tree_arena::Usage before = tree_arena::usage();
    // The gathering ends as the function returns, so each call fills a block of its own under the
    // given kind.
    const auto make = [&](int kind) {
        const tree_arena::Gathering together(kind);
        return clone(original);
    };
    const Ref<Object> first = make(3);
    const Ref<Object> keeper = make(4);  // Keeps the chunk while the first block is empty.
    const void* const firstPlace = first.get();
    destroy(first);
    runFrames();
    // The block is empty but still held, since the keeper's block keeps their chunk from going
    // back.
    EXPECT_EQ(tree_arena::usage().emptyBlocks, before.emptyBlocks + 1);

    const Ref<Object> other = make(5);
    EXPECT_NE(static_cast<const void*>(other.get()), firstPlace) << "never seen: fresh memory";
    const Ref<Object> again = make(3);
    EXPECT_EQ(static_cast<const void*>(again.get()), firstPlace);
    EXPECT_EQ(tree_arena::usage().emptyBlocks, before.emptyBlocks);
    // The reused memory must carry nothing over from the first figure: the handle leads to the new
    // hip.
    EXPECT_EQ(again->child(0)->child(0)->get<Mark>()->friendOf, again->child(0));

    for (const Ref<Object>& made : {keeper, other, again})
        destroy(made);
    runFrames();
    EXPECT_EQ(tree_arena::usage().blocks, before.blocks);
    EXPECT_EQ(tree_arena::usage().chunks, before.chunks);
}

TEST(TreeArena, WhatIsMadeOutsideAGatheringOrTooLargeComesFromTheHeap)
{
    // At 300,000 bytes it is too large for the arena, so it goes to the heap even while a
    // gathering is open.
    struct Big : Component {
        std::array<char, 300'000> data{};
    };
    const tree_arena::Usage before = tree_arena::usage();
    Ref<Object> holder;
    Ref<Big> big;
    {
        const tree_arena::Gathering together(6);
        holder = Object::create("holder");
        big = holder->add<Big>();
        EXPECT_TRUE(tree_arena::gathering());
    }
    EXPECT_FALSE(tree_arena::gathering());
    EXPECT_TRUE(tree_arena::holds(holder.get()));
    EXPECT_FALSE(tree_arena::holds(big.get()));
    // The owner lies in the arena, but that does not matter: the gathering has ended, so its new
    // component comes from the heap.
    const Ref<Mark> later = holder->add<Mark>();
    EXPECT_FALSE(tree_arena::holds(later.get()));
    destroyNow(holder);
    runFrames();
    EXPECT_EQ(tree_arena::usage().entities, before.entities);
}
