/// Tutorial manager: runs the warm-up level.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

class TutorialYonetici : public Component {
public:
    static constexpr std::string_view SAHNE = "Tutorial";

    static inline Ref<TutorialYonetici> Instance;
    /// Set when the main menu opens the tutorial, which then returns there.
    static inline bool MenudenAcildi = false;

    /// Whether the tutorial is running. Its kills pay no gold.
    static bool Aktif() { return static_cast<bool>(Instance); }

    /// Where the prologue goes on to: the warm-up when the game has it, else `varsayilan`.
    static std::string PrologSonrasi(std::string_view varsayilan)
    {
        return std::string(scenes::exists(SAHNE) ? SAHNE : varsayilan);
    }
};
