/// Animation by movement speed: plays a model's one clip as fast as the model moves.
#pragma once

#include "platform/scene/component.h"

class Animator;

class AnimHareketHizi : public Component {
public:
    float bostaHiz = 0.15f;    ///< The slowest playback.
    float referansHiz = 3.5f;  ///< The ground speed at which the clip plays at its own rate.
    float tavan = 1.6f;        ///< The fastest playback.

private:
    void onCreate() override;
    void onEnable() override { sonPoz = position(); }
    void onUpdate() override;

    Ref<Animator> an;
    Vec3 sonPoz{0};
    float yumusak = 0;  ///< Smoothed ground speed.
};
