/// The campaign's ending: closing thoughts, the credits and the choice of where to go on.
#pragma once

#include "platform/scene/component.h"

class OyunFinali : public Component {
public:
    static inline Ref<OyunFinali> Instance;

    /// Starts the ending, once.
    void Baslat();
};
