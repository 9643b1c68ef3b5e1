/// Services that are components, and live as long as the process.
#pragma once

#include "platform/scene/component.h"

/// A component on a root object of its own, which survives scene loads.
template <class T>
Ref<T> createPersistent(std::string name)
{
    const Ref<Object> object = Object::create(std::move(name));
    object->makePersistent();
    return object->add<T>();
}
