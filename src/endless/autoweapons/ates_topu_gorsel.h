/// Fire-ball look: three flickering spheres, a light and a trail of embers.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Light;
class ParticleEmitter;

class AtesTopuGorsel : public Component {
public:
    void Kur(float boy);
    /// Destroys the ball, and leaves its embers to fade.
    void Sondur();

private:
    void onLateUpdate() override;
    void KorlariKur();

    float tabanBoy = 0.42f;
    std::array<Ref<Object>, 3> katmanlar;  ///< Core, body and shell.
    Ref<Light> isik;
    Ref<ParticleEmitter> korlar;
    float faz = 0;
    Vec3 sonPoz{0};
};
