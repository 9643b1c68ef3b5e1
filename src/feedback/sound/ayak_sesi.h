/// Foot sound: the player's synthesised footsteps, which are the same on every surface.
#pragma once

#include "platform/scene/component.h"

class AudioSource;
class CharacterController;

class AyakSesi : public Component {
    void onStart() override;
    void onUpdate() override;

    Ref<CharacterController> cc;
    Ref<AudioSource> src;
    Vec3 sonPoz{0};
    float mesafe = 0;  ///< Walked since the last step.
    int sayac = 0;     ///< Steps taken.
};
