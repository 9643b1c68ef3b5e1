/// An event of the combat hub. Unlike a plain event, a listener that throws ends the raise: its
/// failure is logged, the listeners after it are not called, and the code that raised goes on.
#pragma once

#include "platform/core/log.h"
#include "platform/core/ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class TetikOlayi {
public:
    using Callback = std::function<void(Args...)>;
    using Function = void (*)(Args...);

    TetikOlayi() = default;
    TetikOlayi(const TetikOlayi&) = delete;
    TetikOlayi& operator=(const TetikOlayi&) = delete;

    /// Listens until `owner` unsubscribes or is destroyed.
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

    /// Calls the listeners as they were when the raise began.
    void raise(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot)
            return;
        contain("A combat listener", [&] {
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
