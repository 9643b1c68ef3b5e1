/// Enemy pool: keeps dead enemies to be used again.
#pragma once

#include "platform/scene/component.h"

class SonsuzDusmanHavuzu : public Component {
public:
    /// Queues an enemy for return. False when it is not the pool's, and the caller must destroy it.
    static bool Iade(Ref<Object> go);
};
