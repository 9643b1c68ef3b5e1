/// Tutorial manager: runs the warm-up level.
#pragma once

#include "platform/scene/component.h"

class TutorialYonetici : public Component {
public:
    static inline Ref<TutorialYonetici> Instance;

    /// Whether the tutorial is running. Its kills pay no gold.
    static bool Aktif() { return static_cast<bool>(Instance); }
};
