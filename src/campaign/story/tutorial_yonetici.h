/// Tutorial manager: runs the warm-up level.
#pragma once

#include "platform/scene/component.h"

class TutorialYonetici : public Component {
public:
    static inline Ref<TutorialYonetici> Instance;
    /// Set when the main menu opens the tutorial, which then returns there.
    static inline bool MenudenAcildi = false;

    /// Whether the tutorial is running. Its kills pay no gold.
    static bool Aktif() { return static_cast<bool>(Instance); }
};
