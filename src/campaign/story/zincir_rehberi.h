/// Chain guide: a marker that floats and bobs over the intact post nearest to the player, glides
/// to the next whenever that changes, and goes over the gate once the gate is open.
#pragma once

#include "platform/scene/component.h"

class ZincirKapisi;

class ZincirRehberi : public Component {
public:
    Ref<ZincirKapisi> kapi;     ///< When empty, the first gate of the scene.
    float yukseklik = 3.4f;     ///< Over its target.
    float gecisSuresi = 0.55f;  ///< Seconds of a glide; 0 or less jumps.
    float guncellemeAraligi = 0.6f;
    float salinimYuksekligi = 0.35f;
    float salinimHizi = 1.6f;  ///< Radians a second.

    /// Picks the target again, and glides to it if it has changed.
    void HedefiYenile();
    /// Goes over the gate, starting the glide afresh.
    void KapiyiGoster();
    Ref<Object> Hedef() const { return hedef; }
    bool Kayiyor() const { return gecis.isRunning(); }

private:
    void onStart() override;
    void onUpdate() override;
    Sequence Kaydir(Vec3 varis);

    Ref<Object> oyuncu;
    Ref<Object> hedef;
    Vec3 taban{0};  ///< The rest point that it bobs about.
    float sayac = 0;
    SequenceHandle gecis;
};
