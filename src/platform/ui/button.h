#pragma once

#include "platform/ui/control.h"

class Button : public Control, public ClickHandler {
public:
    /// A call that a scene has wired to the button, by which other code can recognise it.
    struct Wiring {
        Ref<Component> target;
        std::string method;
    };

    /// A listener may destroy the button's own screen. A clone has no listeners.
    Event<> clicked;

    /// Subscribes the method, and records that it did: `wire(shop, &Shop::Open, "Open")`.
    template <class Target, class Method>
    void wire(Ref<Target> owner, Method method, std::string methodName)
    {
        clicked.subscribe(owner, [owner, method] { std::invoke(method, *owner); });
        wiring_->push_back({owner, std::move(methodName)});
    }

    const std::vector<Wiring>& wiring() const { return *wiring_; }
    bool isWiredTo(Ref<const Component> component, std::string_view methodName) const;

    /// Raises `clicked` if the button is interactable.
    void click();
    void onClick(const PointerEvent& /*event*/) override { click(); }

private:
    Transient<std::vector<Wiring>> wiring_;
};
