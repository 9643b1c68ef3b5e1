/// Mode select: the main menu's choice between the campaign and the endless mode.
#pragma once

#include "platform/scene/component.h"

#include <array>

class UiRect;

class MainMenuController;

class ModSecimUI : public Component {
public:
    /// Shows the scene's screen, if it has one.
    static void Ac();

    /// Shows it in place of the menu's panels. It is built on first use.
    void Goster();
    void Kapat();

    /// Continues the campaign, or starts one.
    void HikayeBasla();
    void SonsuzBasla();

private:
    void onCreate() override;
    /// The back key does what the back button does.
    void onUpdate() override;
    void Kur();
    /// Puts the cards side by side, or one above the other, as the window has room for them.
    void Yerlestir();
    /// Once a mode is on its way, the screen takes no other.
    void Secildi() const;

    static inline Ref<ModSecimUI> ins;
    Ref<MainMenuController> menu;
    Ref<Object> panel;
    /// The story's card, then the endless mode's.
    std::array<Ref<UiRect>, 2> kartlar;
};
