/*
 * Raises the click event only while the control is interactable, and finds recorded wirings by
 * linear search.
 */
#include "platform/ui/button.h"

bool Button::isWiredTo(Ref<const Component> component, std::string_view methodName) const
{
    return std::ranges::any_of(wiring(), [&](const Wiring& call) {
        return call.target == component && call.method == methodName;
    });
}

void Button::click()
{
    if (isInteractable())
        clicked.raise();
}
