/// Atmosphere: dust, steam, sparks or drips, emitted only while the camera is near. Steam and
/// sparks leave along the object's +z.
#pragma once

#include "platform/scene/component.h"

class ParticleEmitter;

class AtmosferVFX : public Component {
public:
    enum class Tip {
        Toz,       ///< Floating dust.
        Buhar,     ///< Rising steam.
        Kivilcim,  ///< Bursts of sparks.
        Sizinti,   ///< Dripping water.
    };

    Tip tip = Tip::Toz;
    float gorunurMesafe = 18;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<ParticleEmitter> ps;
    float sayac = 0;
};
