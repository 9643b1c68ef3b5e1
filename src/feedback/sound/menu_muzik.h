/// Menu music: fades the menu's track in, and keeps it at the player's settings.
#pragma once

#include "platform/scene/component.h"

class AudioClip;
class AudioSource;

class MenuMuzik : public Component {
public:
    Shared<AudioClip> parca;
    float tabanSes = 0.14f;  ///< The level at full settings.
    float girisSuresi = 2.5f;

    /// The stored menu-music setting, which the main menu's slider writes.
    static float MenuMuzikVol();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void AyarlariOku();

    Ref<AudioSource> kaynak;
    float girisIlerleme = 0;
    float sayac = 0;   ///< Real seconds until the settings are read again.
    float master = 1;  ///< The master volume times the menu-music setting, as last read.
};
