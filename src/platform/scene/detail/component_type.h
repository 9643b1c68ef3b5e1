/// What the runtime knows of each class of component, gathered with no code in the class itself.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Component;

namespace detail {

struct ComponentType {
    using Copier = Component* (*)(void* memory, const Component& original);

    ComponentType(const std::type_info& type, std::size_t size, int executionOrder, Copier copy);

    std::string name;
    std::size_t size;
    /// Above the heap's own, for a class laid out by cache line.
    std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    int executionOrder;
    Copier copy;  ///< Null for a class that cannot be copied.

    /// Cleared when the class turns out not to override the callback, to spare the calls.
    bool hasUpdate = true;
    bool hasLateUpdate = true;

    /// For each type ever searched for, where it lies within this class: a cached `dynamic_cast`.
    std::vector<int> offsets;
    static constexpr int unknown = -1'000'000;
    static constexpr int unrelated = unknown + 1;
};

template <class T>
ComponentType& componentType()
{
    static ComponentType* const type = [] {
        ComponentType::Copier copy = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copy = [](void* memory, const Component& original) -> Component* {
                return new (memory) T(static_cast<const T&>(original));
            };
        }
        auto* made = new ComponentType(typeid(T), sizeof(T), T::executionOrder, copy);
        if (alignof(T) > made->alignment)
            made->alignment = alignof(T);
        return made;
    }();
    return *type;
}

/// A search for the components that are of one class or implement one interface.
struct ComponentQuery {
    using Cast = void* (*)(Component*);

    explicit ComponentQuery(Cast cast);

    /// The component as the wanted type, or null.
    void* match(Component& component) const;

    Cast cast;
    std::size_t index;
};

template <class T>
const ComponentQuery& queryFor()
{
    static const ComponentQuery query([](Component* it) -> void* { return dynamic_cast<T*>(it); });
    return query;
}

}  // namespace detail
