/// Scans that the bot makes every turn, read from the rolls that some classes of component keep
/// rather than from a walk of the whole scene, which reads every object and component of a crowd.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/roll.h"

#include <functional>
#include <vector>

namespace rolled {

/// The live members of the class's roll, in the scene or not; none when it keeps no roll.
std::vector<Component*> live(const detail::ComponentType& type);

/// Those of the live members for which `keep` holds that a walk of the active scene reaches, in
/// the order in which it reaches them: what `findAll` finds, less those `keep` drops.
std::vector<Component*> active(const detail::ComponentType& type,
                               const std::function<bool(const Component&)>& keep);

template <class T>
std::vector<Ref<T>>
active(const std::function<bool(const Component&)>& keep = [](const Component&) { return true; })
{
    std::vector<Ref<T>> found;
    for (Component* member : active(detail::componentType<T>(), keep))
        found.emplace_back(static_cast<T*>(member));
    return found;
}

/// Whether the active scene's walk reaches the object: it lies under one of the roots and it and
/// all above it are active themselves. Gives its place in that walk, the root's among the roots
/// first and its own among its siblings last: one object comes before another in the walk when its
/// place is the lesser, a parent's being the first part of its children's.
bool placeInWalk(const Object& object, const std::vector<Ref<Object>>& roots,
                 std::vector<int>& place);

/// Whether any component of the class lives, in the scene, in a template or anywhere.
bool anyLives(const detail::ComponentType& type);

template <class T>
bool anyLives()
{
    return anyLives(detail::componentType<T>());
}

}  // namespace rolled
