/*
 * Answers searches over object trees and over the whole scene: by path, name, tag or component.
 * The object searches and the component queries share one depth-first walk, which visits a parent
 * before its children and stops once its visitor returns true; searches that collect or count
 * return false throughout. Component queries test one object at a time and combine that test with
 * the walk or with a climb through the parents. The roll search skips the walk and instead sorts
 * listed components into the order the walk would have met them.
 */
#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/roll.h"

#include <limits>
#include <unordered_map>

using detail::ComponentQuery;
using detail::LifeCycle;
using detail::Match;

namespace {

// Looks at the object's own flag only. Inactive ancestors count because the walk doesn't descend
// into an object that fails here, which hides its whole subtree.
bool isSearched(const Object& object, Search search)
{
    return search == Search::IncludeInactive || object.isActiveSelf();
}

/// Visits a tree depth-first until `visit` returns true.
template <class Node>
bool anyInTree(Node& object, Search search, auto& visit)
{
    return visit(object) || std::ranges::any_of(object.childrenView(), [&](Node* child) {
               return isSearched(*child, search) && anyInTree(*child, search, visit);
           });
}

/// The same for the tree under `root`, or for the whole scene when that is null.
template <class Node>
void walk(Node* root, Search search, auto&& visit)
{
    if (root) {
        // The given root is visited even when it is inactive and the search is `ActiveOnly`; only
        // its descendants are tested. Scene roots, below, are tested first.
        anyInTree(*root, search, visit);
        return;
    }
    LifeCycle::instance().anyRoot(
        [&](Node& top) { return isSearched(top, search) && anyInTree(top, search, visit); });
}

Ref<Object> firstObject(Object* root, Search search, auto&& matches)
{
    Object* found = nullptr;
    walk(root, search, [&](Object& object) {
        // Reset on each miss, so a walk that runs to its end leaves null.
        found = matches(object) ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

/// Follows a path whose first name is that of `object` itself.
Object* followPath(Object& object, std::string_view path, Search search)
{
    if (!path.starts_with(object.name) || !isSearched(object, search))
        return nullptr;
    // The whole name is taken off rather than the text up to the next slash, so a name may itself
    // contain '/'. With the path "Arm/Hand", an object "Arm" leaves "/Hand" for its children. With
    // "Armour" it leaves "our", which the next test rejects.
    path.remove_prefix(object.name.size());
    if (path.empty())
        return &object;
    if (path.front() != '/')
        return nullptr;
    // Siblings may share a name, so a child that matches but lacks the rest of the path doesn't
    // end the search.
    for (Object* child : object.childrenView()) {
        if (Object* found = followPath(*child, path.substr(1), search))
            return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Ref<Object>> Object::tree(Search search)
{
    std::vector<Ref<Object>> objects;
    walk(this, search, [&](Object& object) {
        objects.emplace_back(object);
        return false;
    });
    return objects;
}

// The path starts with a child's name, not with this object's own.
Ref<Object> Object::findChild(std::string_view path) const
{
    for (Object* child : children_) {
        if (Object* found = followPath(*child, path, Search::IncludeInactive))
            return found;
    }
    return {};
}

// This object is itself a candidate, and comes first.
Ref<Object> Object::findInTree(std::string_view name)
{
    return firstObject(this, Search::IncludeInactive, [&](Object& it) { return it.name == name; });
}

Ref<Component> Object::getByTypeName(std::string_view typeName) const
{
    const auto found = std::ranges::find(components_, typeName, &Component::typeName);
    return found == components_.end() ? nullptr : *found;
}

Match Object::match(const ComponentQuery& query) const
{
    for (Component* component : components_) {
        if (void* target = query.match(*component))
            return {.target = target, .key = component->key()};
    }
    return {};
}

// Adds to `matches` without clearing it, which lets `findAll` gather a whole tree into one vector.
void Object::matchAll(const ComponentQuery& query, std::vector<Match>& matches) const
{
    for (Component* component : components_) {
        if (void* target = query.match(*component))
            matches.push_back({.target = target, .key = component->key()});
    }
}

Match Object::matchUpwards(const ComponentQuery& query) const
{
    const Match own = match(query);
    // The topmost object returns its own result, which is empty when nothing matched on the way
    // up.
    return own.target || !parent_ ? own : parent_->matchUpwards(query);
}

Match detail::findFirst(const Object* root, const ComponentQuery& query, Search search)
{
    Match found;
    walk(root, search, [&](const Object& object) {
        found = object.match(query);
        return found.target != nullptr;
    });
    return found;
}

void detail::findAll(const Object* root, const ComponentQuery& query, Search search,
                     std::vector<Match>& matches)
{
    walk(root, search, [&](const Object& object) {
        object.matchAll(query, matches);
        return false;
    });
}

namespace {

/// Where a walk of the whole scene meets a component, after its root's place among the roots:
/// each object's place among its siblings, and last its own place on its object, below any
/// child's so that it comes before the children. Gives the root.
const Object* placeInTree(const Component& component, std::vector<int>& place)
{
    const Object* object = component.object().get();
    const std::span<Component* const> neighbours = object->componentsView();
    // Subtracting the largest int keeps this entry negative for every index, while sibling places
    // start at 0. Component 1 of an object gets 1 - 2147483647, which sorts before child 0 of that
    // object.
    place.push_back(int(std::ranges::find(neighbours, &component) - neighbours.begin()) -
                    std::numeric_limits<int>::max());
    for (const Object* parent = object->parent().get(); parent; parent = parent->parent().get()) {
        const std::span<Object* const> siblings = parent->childrenView();
        place.push_back(int(std::ranges::find(siblings, object) - siblings.begin()));
        object = parent;
    }
    return object;
}

}  // namespace

std::vector<Component*> detail::rolledInWalkOrder(const ComponentType& type)
{
    const auto roll = std::ranges::find(rolls(), &type, &Roll::type);
    if (roll == rolls().end())
        return {};
    // Must come first: the steps below dereference the member pointers, which are good only while
    // their keys are alive.
    std::erase_if(roll->members, [](const Roll::Member& member) { return !isAlive(member.key); });

    struct Placed {
        std::vector<int> place;
        Component* component;
    };
    std::vector<Placed> placed;
    std::unordered_map<const Object*, std::vector<std::size_t>> byRoot;
    for (const Roll::Member& member : roll->members) {
        Placed& it = placed.emplace_back(Placed{.component = member.component});
        // Indices are stored, not pointers, since `placed` may move its elements as it grows.
        byRoot[placeInTree(*member.component, it.place)].push_back(placed.size() - 1);
    }
    // The roots' places as the walk visits them; a template's tree, or one in no scene, has none.
    std::vector<bool> reached(placed.size(), false);
    int visited = 0;
    LifeCycle::instance().anyRoot([&](const Object& root) {
        if (const auto found = byRoot.find(&root); found != byRoot.end()) {
            for (const std::size_t index : found->second) {
                placed[index].place.push_back(visited);
                reached[index] = true;
            }
        }
        // Roots without listed components are counted too; the numbers need only rise in visiting
        // order.
        ++visited;
        return false;
    });
    std::vector<Placed> walked;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (reached[i]) {
            // Places were gathered from the component up to its root, but must be compared from
            // the root down. Component 0 on the third child of the first root was stored as
            // {-2147483647, 2, 0} and becomes {0, 2, -2147483647}.
            std::ranges::reverse(placed[i].place);
            walked.push_back(std::move(placed[i]));
        }
    }
    std::ranges::sort(walked, {}, &Placed::place);
    std::vector<Component*> found;
    found.reserve(walked.size());
    for (const Placed& it : walked)
        found.push_back(it.component);
    return found;
}

Ref<Object> findObject(std::string_view path, Search search)
{
    Object* found = nullptr;
    // Each object the walk reaches is tried as the start of the path, so the first name may lie at
    // any depth, not just among the roots.
    walk<Object>(nullptr, search, [&](Object& object) {
        found = followPath(object, path, search);
        return found != nullptr;
    });
    return found;
}

Ref<Object> findByTag(std::string_view tag)
{
    return firstObject(nullptr, Search::ActiveOnly, [&](Object& it) { return it.tag == tag; });
}

std::vector<Ref<Object>> rootObjects()
{
    std::vector<Ref<Object>> roots;
    LifeCycle::instance().anyRoot([&](Object& root) {
        roots.emplace_back(root);
        return false;
    });
    return roots;
}

int objectCount()
{
    int count = 0;
    walk<Object>(nullptr, Search::IncludeInactive, [&](Object&) {
        ++count;
        return false;
    });
    return count;
}
