/// Immersive mode: keeps the game filling the display. A system may take that back while the game
/// starts or is away, so it asks several times at first, and again on every return.
#pragma once

#include "platform/scene/component.h"

#include <string>

class ImmersiveMod : public Component {
public:
    /// The host's report of the last attempt.
    static inline std::string SonDurum = "henuz calismadi";
    static inline int UygulamaSayisi = 0;

    /// Start-up hook, after the first scene.
    static void OtomatikKur();
    /// One attempt.
    static void Uygula();

private:
    void onStart() override { start(Israrli()); }
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    static Sequence Israrli();

    static inline Ref<ImmersiveMod> ins;
};
