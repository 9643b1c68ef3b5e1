/*
 * Lists the living components of a class from its roll, and can put the active ones in the order
 * in which a walk of the scene would meet them. Rather than walk the whole scene, `active` gives
 * each member a place, the path of indices from its root down, and sorts by that. All lookups go
 * through `liveRoll`, which also strikes destroyed members from the shared roll.
 */
#include "tools/drive/rolled.h"

#include <algorithm>
#include <limits>
#include <span>

// Climbs from the object to its root, noting its index among its siblings at each level, then
// reverses the list. The third child of the second root gets {1, 2}. False if the object or an
// ancestor is inactive, or the root is not in `roots`; `place` may then hold a partial path.
bool rolled::placeInWalk(const Object& object, const std::vector<Ref<Object>>& roots,
                         std::vector<int>& place)
{
    place.clear();
    const Object* at = &object;
    for (const Object* parent = at->parent().get(); parent; parent = parent->parent().get()) {
        if (!at->isActiveSelf())
            return false;
        const std::span<Object* const> siblings = parent->childrenView();
        place.push_back(int(std::ranges::find(siblings, at) - siblings.begin()));
        at = parent;
    }
    const auto root = std::ranges::find(roots, at, [](const Ref<Object>& it) { return it.get(); });
    if (root == roots.end() || !at->isActiveSelf())
        return false;
    place.push_back(int(root - roots.begin()));
    std::ranges::reverse(place);
    return true;
}

namespace {

/// The class's roll with the destroyed left out, or null when it keeps none.
detail::Roll* liveRoll(const detail::ComponentType& type)
{
    std::vector<detail::Roll>& rolls = detail::rolls();
    const auto roll = std::ranges::find(rolls, &type, &detail::Roll::type);
    if (roll == rolls.end())
        return nullptr;
    std::erase_if(roll->members,
                  [](const detail::Roll::Member& member) { return !detail::isAlive(member.key); });
    // Points into the shared vector, so it holds only until that vector changes.
    return &*roll;
}

}  // namespace

bool rolled::anyLives(const detail::ComponentType& type)
{
    const detail::Roll* roll = liveRoll(type);
    return roll && !roll->members.empty();
}

// Includes inactive members. The list is a copy, so later changes to the roll do not disturb a
// caller's loop, though the pointers keep nothing alive.
std::vector<Component*> rolled::live(const detail::ComponentType& type)
{
    const detail::Roll* roll = liveRoll(type);
    if (!roll)
        return {};
    std::vector<Component*> members;
    members.reserve(roll->members.size());
    for (const detail::Roll::Member& member : roll->members)
        members.push_back(member.component);
    return members;
}

std::vector<Component*> rolled::active(const detail::ComponentType& type,
                                       const std::function<bool(const Component&)>& keep)
{
    struct Placed {
        std::vector<int> place;
        Component* member;
    };
    std::vector<Placed> placed;
    std::vector<Ref<Object>> roots;
    for (Component* member : live(type)) {
        if (!keep(*member))
            continue;
        // Fetched once, and only if some member passes `keep`.
        if (roots.empty())
            roots = rootObjects();
        const Object& object = *member->object();
        std::vector<int> place;
        if (!rolled::placeInWalk(object, roots, place))
            continue;
        // The walk meets an object's components before its children, in their order on it: a
        // component's number is taken below every child's, which are never negative.
        constexpr int beforeChildren = -std::numeric_limits<int>::max();
        const std::span<Component* const> neighbours = object.componentsView();
        place.push_back(int(std::ranges::find(neighbours, member) - neighbours.begin()) +
                        beforeChildren);
        placed.push_back({std::move(place), member});
    }
    // A root's second component, {0, -2147483646}, comes before the first component of its first
    // child, {0, 0, -2147483647}. No two members share a place, so the unstable sort is still
    // definite.
    std::ranges::sort(placed, [](const Placed& a, const Placed& b) {
        return std::ranges::lexicographical_compare(a.place, b.place);
    });
    std::vector<Component*> found;
    found.reserve(placed.size());
    for (const Placed& it : placed)
        found.push_back(it.member);
    return found;
}
