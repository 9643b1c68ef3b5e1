/// Character goals: watches the run for what unlocks a character.
#pragma once

#include "platform/scene/component.h"

class SonsuzKarakterGorev : public Component {
public:
    /// Counts a finished run.
    static void KosuBitti();
};
