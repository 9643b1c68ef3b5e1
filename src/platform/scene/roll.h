/// Every component of a class that keeps a roll, for the few scans that would otherwise walk every
/// object of the scene, inactive ones and a crowd's included, again and again.
#pragma once

#include "platform/scene/object.h"

#include <vector>

namespace detail {

struct Roll {
    /// Not a `Ref`: a roll grows while trees are cloned, when a copied `Ref` would turn towards
    /// the copy.
    struct Member {
        Component* component;
        EntityKey key;
    };

    const ComponentType* type = nullptr;
    std::vector<Member> members;
};

/// The classes that keep a roll, each with its roll.
std::vector<Roll>& rolls();

/// From now on each component of the class is listed as it is attached to an object.
void keepRoll(ComponentType& type);
/// Those of the roll that a walk of the whole scene which includes inactive objects would find, in
/// the order in which it would find them. The destroyed leave the roll.
std::vector<Component*> rolledInWalkOrder(const ComponentType& type);

}  // namespace detail

/// Lists each component of `T` as it is made, from now on: call it before the first is made.
template <class T>
void keepRoll()
{
    detail::keepRoll(detail::componentType<T>());
}

/// What `findAll<T>(Search::IncludeInactive)` finds, in the same order, for a class that keeps a
/// roll: read from the roll, not from every object of the scene.
template <class T>
std::vector<Ref<T>> findAllRolled()
{
    std::vector<Ref<T>> found;
    for (Component* component : detail::rolledInWalkOrder(detail::componentType<T>()))
        found.emplace_back(static_cast<T*>(component));
    return found;
}
