/// Events: lists of listeners that are called in the order they subscribed.
#pragma once

#include "platform/core/log.h"
#include "platform/core/ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Raising calls a snapshot of the listeners, so they may subscribe, unsubscribe and raise again.
/// A listener whose owner is destroyed is dropped, and one that throws does not stop the rest.
/// A copy has no listeners, which is how a clone leaves its original's subscribers behind.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Function = void (*)(Args...);

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// Listens until `owner` unsubscribes or is destroyed, so the callback may capture it.
    void subscribe(Ref<const Entity> owner, Callback callback)
    {
        edit().push_back({.owner = owner, .callback = std::move(callback)});
    }

    template <class Owner, class Base>
    void subscribe(Owner* owner, void (Base::*method)(Args...))
    {
        subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Listens with no owner. A function is never in the list twice: it moves to the end.
    void subscribe(Function function)
    {
        unsubscribe(function);
        edit().push_back({.function = function, .callback = function});
    }

    /// Like `subscribe`, but a function that is already in the list keeps its place.
    void subscribeIfAbsent(Function function)
    {
        if (!listeners_ || std::ranges::none_of(*listeners_, [&](const Listener& it) {
                return it.function == function;
            }))
            subscribe(function);
    }

    /// Removes all of the owner's listeners.
    void unsubscribe(Ref<const Entity> owner)
    {
        std::erase_if(edit(),
                      [&](const Listener& it) { return !it.function && it.owner == owner; });
    }

    void unsubscribe(Function function)
    {
        std::erase_if(edit(), [&](const Listener& it) { return it.function == function; });
    }

    void clear() { listeners_.reset(); }

    bool hasListeners() const
    {
        return listeners_ && std::ranges::any_of(*listeners_, &Listener::isLive);
    }

    void raise(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot)
            return;
        for (const Listener& listener : *snapshot) {
            if (listener.isLive())
                contain("An event listener", [&] { listener.callback(args...); });
        }
    }

    /// Like `raise`, but the first listener that throws ends the raise: its failure is logged
    /// and the listeners after it are not called.
    void raiseUntilFailure(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot)
            return;
        contain("An event listener", [&] {
            for (const Listener& listener : *snapshot) {
                if (listener.isLive())
                    listener.callback(args...);
            }
        });
    }

private:
    struct Listener {
        Ref<const Entity> owner{};
        Function function = nullptr;
        Callback callback;

        bool isLive() const { return function || owner; }
    };
    using List = std::vector<Listener>;

    /// The list, free of the dead and shared with no raise in progress.
    List& edit()
    {
        if (listeners_.use_count() != 1)
            listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
        std::erase_if(*listeners_, [](const Listener& it) { return !it.isLive(); });
        return *listeners_;
    }

    std::shared_ptr<List> listeners_;
};
