/// Chapter-exit card: the hero's closing thought, shown on black before the level's summary.
#pragma once

#include "platform/scene/component.h"

class BolumCikisKarti : public Component {
public:
    static inline Ref<BolumCikisKarti> Instance;

    /// Plays in real time, and then calls `onBitti`.
    Sequence Goster(int level, std::function<void()> onBitti);
};
