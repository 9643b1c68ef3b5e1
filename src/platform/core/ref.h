/// Checked handles to objects and components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

/// Names one entity for ever: slots are reused, ids are not. Id 0 names nothing.
struct EntityKey {
    std::uint32_t slot = 0;
    std::uint32_t id = 0;
};

namespace detail {

/// The id of each slot's living entity. Slot 0 never has one.
extern const std::uint32_t* liveIds;

inline bool isAlive(EntityKey key)
{
    return liveIds[key.slot] == key.id;
}

[[noreturn]] void throwDeadHandle();

/// While a subtree is being cloned, turns a handle that points into it towards the copy. Returns
/// how many bytes the copy lies from the original.
using HandleRemapper = std::ptrdiff_t (*)(EntityKey&);
extern HandleRemapper handleRemapper;

}  // namespace detail

/// What a `Ref` can point at: the base of objects and components. Game thread only.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Unique in the process, never 0, and the same on every run of the same game.
    int id() const { return static_cast<int>(key_.id); }
    EntityKey key() const { return key_; }
    /// False once destroyed. The memory itself stays valid until the frame ends.
    bool isAlive() const { return detail::isAlive(key_); }

    /// Takes a key ahead of time, so that clones can point at each other before they all exist.
    static EntityKey reserveKey();

protected:
    Entity() : key_(reserveKey()) {}
    /// Only for cloning: the copy takes the key that was reserved for it.
    Entity(const Entity& original);

    /// Makes every handle to this entity false.
    void retire();

private:
    EntityKey key_;
};

/// A handle to an object, a component, or an interface that a component implements.
///
/// It is false when empty and once its target is destroyed; using it then throws, which the frame
/// loop logs as an error. It keeps its identity after that, so it is a sound map key. `T` may be
/// only declared wherever the handle is just stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : target_(target), key_(target ? keyOf(*target) : EntityKey{})
    {
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.get()), key_(other.key())
    {
    }

    /// For the runtime, which knows the key of the entity that `target` is part of.
    Ref(T* target, EntityKey key) : target_(target), key_(key) {}

    Ref(const Ref& other) noexcept : target_(other.target_), key_(other.key_)
    {
        if (detail::handleRemapper) [[unlikely]]
            followClone();
    }

    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return detail::isAlive(key_); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this) [[unlikely]]
            detail::throwDeadHandle();
        return *target_;
    }

    /// The target, or null. Do not keep it beyond the current call.
    T* get() const { return *this ? target_ : nullptr; }
    EntityKey key() const { return key_; }
    /// The target's id, even after its destruction; 0 for an empty handle.
    int id() const { return static_cast<int>(key_.id); }

    /// The same target as a `U`, or an empty handle when it is not one.
    template <class U>
    Ref<U> as() const
    {
        U* converted = dynamic_cast<U*>(get());
        return converted ? Ref<U>(converted, key_) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return id() == other.id();
    }

    /// A dead handle equals null.
    bool operator==(const T* other) const { return get() == other; }
    bool operator<(const Ref& other) const { return id() < other.id(); }

private:
    template <class U>
    static EntityKey keyOf(U& target)
    {
        if constexpr (std::is_base_of_v<Entity, U>)
            return target.Entity::key();
        else
            return dynamic_cast<const Entity&>(target).key();
    }

    void followClone()
    {
        if (const std::ptrdiff_t shift = detail::handleRemapper(key_))
            target_ = reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(target_) + shift);
    }

    T* target_ = nullptr;
    EntityKey key_;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.key().id; }
};
