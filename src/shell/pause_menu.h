/// The pause button and its panel, which it builds on the scene's "Canvas".
#pragma once

#include "platform/scene/component.h"

class Font;

class PauseMenu : public Component {
public:
    int anaMenuIndex = 0;   ///< The main menu's place in the list of scenes.
    float butonBoyut = 70;  ///< Side of the pause button.

    /// Whether the game is paused by this menu.
    static bool Acik();

    /// Pauses, unless another screen has already frozen the game.
    void Duraklat();
    /// Resumes.
    void DevamEt();
    /// Reloads the scene, keeping the checkpoint.
    void YenidenBasla();
    /// Leaves for the main menu.
    void AnaMenuyeDon();

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void ButonKur();
    void PanelKur();
    void AyarlariAc();
    void GeriTusu();
    void SahneyeGec(int index);
    static bool Dik();
    float MenuYukari(Vec2 boy) const;

    Ref<Object> canvas;
    Ref<Object> panel;  ///< Hidden while the settings are open.
    Ref<Object> butonGo;
    Shared<Font> hudFont;
    bool duraklatildi = false;
    bool dik = false;  ///< The window stood upright when the panel was built.
};
