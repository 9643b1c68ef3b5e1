/// Boss telegraphs: the marks that fill up on the ground until an attack lands there.
#pragma once

#include "platform/scene/component.h"

class Material;

/// Slam ring: a trembling border with a second ring closing in on it.
class BossCarpmaHalkasi : public Component {
public:
    static Ref<BossCarpmaHalkasi> Olustur(Vec3 poz, float yaricap, float sure);
    /// Explodes, once, and is gone a moment later.
    void Patlat();

private:
    void onUpdate() override;

    Ref<Object> dis;
    Ref<Object> dolum;
    float yaricap = 0;
    float sure = 0;
    float yas = 0;
    bool patladi = false;
};

/// Sand strip: a long rectangle that erupts.
class KumSerit : public Component {
public:
    static Ref<KumSerit> Olustur(Vec3 orta, Vec3 ileri, float boy, float en, float sure);
    /// Heights are ignored.
    bool Icinde(Vec3 p) const;
    /// Shoots up as a block, and is gone a moment later.
    void Patlat();

private:
    void onUpdate() override;
    void Doldur();

    Ref<Object> gorsel;
    float boy = 0;
    float en = 0;
    float sure = 0;
    float yas = 0;
    bool patladi = false;
};

/// Circular telegraph: a border round a growing disc. Its user destroys it.
class DaireTelegraf : public Component {
public:
    static Ref<DaireTelegraf> Olustur(Vec3 poz, float yaricap, float sure,
                                      Shared<Material> sinirMat, Shared<Material> dolguMat);
    /// Heights are ignored.
    bool Icinde(Vec3 p) const { return flatDistance(position(), p) < yaricap; }

private:
    void onUpdate() override;

    Ref<Object> dolgu;
    float yaricap = 0;
    float sure = 0;
    float yas = 0;
};
