/// Version lock: a copy older than the server's minimum version is stopped at an update screen, for
/// the rest of the launch. The minimum is stored, so that it holds offline too.
#pragma once

#include "platform/scene/component.h"

class SurumKilidi : public Component {
public:
    /// Start-up hook, before the first scene.
    static void Baslat();
    /// Locks the game if it is older than `min`.
    static void Kontrol(std::string_view min);
    /// Versions are two to four dotted numbers, and 1.5 is older than 1.5.0. False if either is not
    /// one.
    static bool DahaEski(std::string_view surum, std::string_view min);

private:
    void onCreate() override { ArayuzKur(); }
    void onUpdate() override;
    void ArayuzKur();

    static inline Ref<SurumKilidi> ornek;
};
