/// The HUD: health, armour, ammunition, keys, the message line, and the screens that end a level.
#pragma once

#include "platform/scene/component.h"

class Image;
class Label;

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<Label> messageText;

    /// Translates the text and shows it for a moment.
    void ShowMessage(std::string_view msg);
    void UpdateHealthArmor(int health, int armor);
    /// A negative count or reserve is not shown.
    void UpdateWeaponInfo(std::string_view weaponName, int ammoCount, int reserve);
    void FlashDamage();
    void ShowHitMarker();
    void ShowDeathScreen();
    void ShowLevelComplete(int kills, int secrets, int totalSecrets);
};
