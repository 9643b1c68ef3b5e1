/// Something that the player uses by looking at it and pressing the interact button.
#pragma once

#include "platform/core/ref.h"

class Object;

class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// `interactor` is the player's object.
    virtual void Interact(Ref<Object> interactor) = 0;
};
