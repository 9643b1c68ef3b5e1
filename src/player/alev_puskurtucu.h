/// Flame jet: the fire, light and roar of the flamethrower. The gun deals the damage.
#pragma once

#include "platform/scene/component.h"

class AudioClip;
class AudioSource;
class Light;
class ParticleEmitter;

class AlevPuskurtucu : public Component {
public:
    /// A new jet under the muzzle `namlu`, switched off.
    static Ref<AlevPuskurtucu> Olustur(Ref<Object> namlu, Color renk, float silahMenzili);

    /// Moves it to another muzzle.
    void NamluDegistir(Ref<Object> yeniNamlu);
    /// Sets the clip that loops while it burns.
    void SesAta(Shared<AudioClip> klip);
    /// Switches it on or off; light and sound fade.
    void Ates(bool durum);

private:
    void onUpdate() override;
    void onDisable() override;
    void Kur(Color renk, float silahMenzili);

    Ref<ParticleEmitter> alev;
    Ref<ParticleEmitter> cekirdek;
    Ref<Light> isik;
    Ref<AudioSource> ses;
    bool acik = false;
    float isikSuanki = 0;  ///< The light's intensity before its flicker.
    float sesSuanki = 0;
};
