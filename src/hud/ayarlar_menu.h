/// Settings menu: the panel that the pause menu opens. Each setting belongs to its own service.
#pragma once

#include "platform/scene/component.h"

class AyarlarMenu : public Component {
public:
    /// Called once, when the screen next closes.
    static inline std::function<void()> KapandiOlayi;

    /// False when the scene has no settings screen.
    static bool PanelAc();
    static bool PanelAcik();
    static void PanelKapat();

    /// Hides the panel and saves the settings.
    void Kapat();

private:
    void onStart() override;
    void Kur();

    static inline Ref<AyarlarMenu> ins;
    Ref<Object> panel;
};
