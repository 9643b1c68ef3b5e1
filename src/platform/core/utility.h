/// Small tools of ownership and lifetime.
#pragma once

#include "platform/core/log.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>

/// Meshes, materials, textures and clips are shared, and freed with their last user.
template <class Asset>
using Shared = std::shared_ptr<Asset>;

/// A list's length as the `int` that game rules count in.
constexpr int countOf(const auto& list)
{
    return static_cast<int>(std::size(list));
}

/// The first element of a list whose member holds the value, or null:
///
///     const Item* item = findBy(items, id, &Item::id);
auto* findBy(std::ranges::borrowed_range auto&& list, const auto& value, auto member)
{
    const auto found = std::ranges::find(list, value, member);
    return found == std::ranges::end(list) ? nullptr : std::addressof(*found);
}

/// Runs an action when its scope ends, however it ends: also when a sequence is stopped.
///
///     ScopeGuard tidy([ring] { destroy(ring); });
///
/// It may run when its owner's neighbours are gone, so the action tests every handle that it uses.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard()
    {
        if (armed_)
            contain("A scope guard", action_);
    }

    void dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// A component's field that cloning leaves behind: a copy starts afresh.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

/// The process's one `State`, made on first use and never destroyed, so that it stays usable
/// whatever the order in which statics come and go.
template <class State>
State& immortal()
{
    static State* const state = new State();
    return *state;
}
