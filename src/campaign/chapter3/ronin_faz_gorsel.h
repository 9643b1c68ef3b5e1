/// The samurai's phases, made visible: his body glows in the colour of his phase, a phase change
/// flares the glow and darkens the body over about a second while embers rise from him, and every
/// sword hit of the player flashes him white for an instant.
#pragma once

#include "platform/scene/component.h"

class Material;
class ParticleEmitter;
class RoninBoss;
class SkinnedRenderer;

class RoninFazGorsel : public Component {
public:
    Ref<RoninBoss> boss;         ///< The one on this object when unset.
    Ref<SkinnedRenderer> govde;  ///< The first below it, inactive ones included, when unset.
    Color faz1{1, 0.3f, 0.06f, 1};
    Color faz3{7, 1.6f, 0.25f, 1};
    float faz3Karartma = 0.5f;  ///< Of the body's colour, from phase 2 on.
    float gecisSure = 1.1f;

    void FazDegisti(int yeniFaz);
    /// A sword hit.
    void VurusFlash();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void KozKur();
    Sequence GecisAkis(int faz);
    Sequence FlashAkis();

    Shared<Material> mat;
    Color bazRenk = colors::white;
    bool bazRenkVar = false;
    SequenceHandle gecisCo;
    Ref<ParticleEmitter> koz;
    bool abone = false;
};
