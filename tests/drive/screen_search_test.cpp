#include "platform/scene/object.h"
#include "platform/ui/ui_rect.h"
#include "support/frames.h"
#include "tools/drive/screen_search.h"

#include <random>
#include <span>

namespace {

/// What a walk of the active scene finds: every rect, dropped unless its path ends with the name.
std::vector<int> walked(std::string_view name)
{
    const std::string pathEnd = fmt::format("/{}", name);
    std::vector<int> ids;
    for (const Ref<UiRect>& rect : findAll<UiRect>()) {
        if (("/" + rect->object()->path()).ends_with(pathEnd))
            ids.push_back(rect.id());
    }
    return ids;
}

std::vector<int> found(std::string_view name)
{
    std::vector<int> ids;
    for (const Ref<UiRect>& rect : rectsEndingWith(name))
        ids.push_back(rect.id());
    return ids;
}

/// A tree of named objects grown and shaken at random: roots, some kept across scenes, children,
/// templates and their instances, some inactive, moved about and destroyed at once or at the
/// frame's end.
struct RandomTree {
    /// The odds, as one in so many, that an object grown is a root, that it has no rect (0: every
    /// object has one) and that it is made inactive.
    struct Odds {
        int root;
        int noRect;
        int inactive;
    };

    explicit RandomTree(unsigned seed) : random(seed) {}

    int pick(int count) { return int(random() % unsigned(count)); }

    Ref<Object> any(const std::vector<Ref<Object>>& among)
    {
        return among[pick(int(among.size()))];
    }

    void grow(std::span<const char* const> names, int count, Odds odds)
    {
        for (int i = 0; i < count; ++i) {
            const char* name = names[pick(int(names.size()))];
            Ref<Object> object;
            if (pick(12) == 0) {
                object = templates.empty() || pick(2) == 0 ? Object::createTemplate(name)
                                                           : Object::create(name, any(templates));
                templates.push_back(object);
            } else {
                const Ref<Object> parent =
                    objects.empty() || pick(odds.root) == 0 ? Ref<Object>() : any(objects);
                object = Object::create(name, parent);
                if (!parent && pick(5) == 0)
                    object->makePersistent();
                objects.push_back(object);
            }
            if (odds.noRect == 0 || pick(odds.noRect) != 0)
                object->add<UiRect>();
            if (pick(odds.inactive) == 0)
                object->setActive(false);
        }
    }

    /// Moves one object under another or to the root, destroys one at once and perhaps another at
    /// the end of the frame that it then runs.
    void shake()
    {
        const Ref<Object> moved = any(objects);
        if (const Ref<Object> to = any(objects); !to->isWithin(moved))
            moved->setParent(to);
        if (pick(4) == 0)
            moved->setParent({});
        if (pick(3) == 0)
            destroyNow(any(objects));
        std::erase_if(objects, [](const Ref<Object>& it) { return !it; });
        if (pick(3) == 0 && !objects.empty())
            destroy(any(objects));
        runFrames(1);
        std::erase_if(objects, [](const Ref<Object>& it) { return !it; });
    }

    std::mt19937 random;
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Object>> templates;
};

}  // namespace

/// Rects under shared and repeated names, on inactive branches, persistent roots and templates,
/// moved about and destroyed: the roll's answer is the walk's, in the walk's order.
TEST(RectsEndingWith, FindWhatAWalkOfTheSceneFindsInItsOrder)
{
    const char* const names[] = {"Canvas", "Kasa", "Buton", "Slot1", "uton", "Kasa/Buton"};
    const char* const sought[] = {"Buton",        "Kasa/Buton", "Canvas/Kasa/Buton",
                                  "uton",         "Slot1",      "Kasa",
                                  "Canvas/Slot1", "ton",        "Kasa/Buton/Buton"};
    RandomTree tree(17);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        tree.objects.push_back(Object::create("Canvas"));
        tree.grow(names, 12, {.root = 4, .noRect = 3, .inactive = 6});
        tree.shake();
        for (const char* name : sought) {
            SCOPED_TRACE(fmt::format("round {}, {}", round, name));
            const std::vector<int> expected = walked(name);
            compared += int(expected.size());
            EXPECT_EQ(found(name), expected);
        }
    }
    EXPECT_GT(compared, 200);
}

/// Paths through nested and repeated names, names with slashes and empty ones, on inactive
/// branches, persistent roots and templates, moved about and destroyed: where every object that
/// could end a path has a rect, as on the screen, the roll's answer is the walk's.
TEST(FindUiObject, FindsWhatFindObjectFinds)
{
    const char* const names[] = {"Canvas", "Kasa", "Buton", "", "Kasa/Buton", "Buton/"};
    const char* const sought[] = {"Canvas/Kasa/Buton",
                                  "Kasa/Buton",
                                  "Buton",
                                  "Canvas",
                                  "Canvas//Buton",
                                  "/Buton",
                                  "",
                                  "Kasa/Buton/Buton",
                                  "Buton//",
                                  "Canvas/Kasa/Kasa/Buton",
                                  "asa/Buton"};
    RandomTree tree(29);
    int found = 0;
    int missing = 0;
    for (int round = 0; round < 60; ++round) {
        tree.grow(names, 10, {.root = 5, .noRect = 0, .inactive = 7});
        tree.shake();
        for (const char* path : sought) {
            SCOPED_TRACE(fmt::format("round {}, \"{}\"", round, path));
            const Ref<Object> expected = findObject(path);
            ++(expected ? found : missing);
            EXPECT_EQ(findUiObject(path), expected);
        }
    }
    EXPECT_GT(found, 200);
    EXPECT_GT(missing, 50);
}

/// Only a UI object can end the path: an object without a rect is not found, nor does it hide a
/// later one that has a rect.
TEST(FindUiObject, PassesOverObjectsWithoutRects)
{
    const Ref<Object> bare = Object::create("Canvas");
    Object::create("Bar", bare);
    const Ref<Object> canvas = Object::create("Canvas");
    const Ref<Object> bar = Object::create("Bar", canvas);
    EXPECT_EQ(findUiObject("Canvas/Bar"), Ref<Object>());
    bar->add<UiRect>();
    EXPECT_EQ(findUiObject("Canvas/Bar"), bar);
    EXPECT_NE(findObject("Canvas/Bar"), bar);
}
