/// A breakable pillar of the samurai's arena: his heavy blows crack it, its stone glowing hotter
/// through the cracks with each, until it bursts into shards and sinks into the ground. Its
/// renderer and collider are on its own object, where his blows find it.
#pragma once

#include "campaign/chapter3/sutun_darbesi.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

class Collider;
class Renderer;

class KirilabilirSutun : public Component, public ISutunDarbesi {
public:
    int dayanim = 2;                          ///< Blows it takes before it breaks.
    Color kirikRenk{0.55f, 0.12f, 0.05f, 1};  ///< What the stone is drawn towards when cracked.
    float sarsintiSure = 0.25f;               ///< Seconds of the shake after a blow.

    void Darbe() override;
    void Kir();
    int AlinanHasar() const { return alinanHasar; }
    bool Kirildi() const { return kirildi; }

private:
    void onCreate() override;
    Sequence SarsintiAkis();
    Sequence BatisAkis();

    int alinanHasar = 0;
    bool kirildi = false;
    Vec3 bazPoz{0};
    Ref<Renderer> rend;
    Ref<Collider> col;
    SequenceHandle sarsinti;
};
