/// A level's music player.
#pragma once

#include "platform/scene/component.h"

class MusicManager : public Component {
public:
    /// Dips the music to the share `miktar` of its level, unless it is lower already. It comes back
    /// at `birakmaHizi`.
    static void Duck(float miktar, float birakmaHizi);
};
