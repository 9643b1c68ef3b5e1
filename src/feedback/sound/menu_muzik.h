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

    static float MenuMuzikVol();

private:
    void onStart() override;
    void onUpdate() override;

    Ref<AudioSource> kaynak;
    float startedAt = 0;
};
