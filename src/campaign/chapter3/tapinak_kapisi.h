/// Temple gate: two wings that slide apart or swing open, and back. The cursed seal opens it; the
/// samurai's arena closes it behind the player.
#pragma once

#include "platform/scene/component.h"

class TapinakKapisi : public Component {
public:
    Ref<Object> solKanat;
    Ref<Object> sagKanat;
    bool kayarak = true;         ///< The wings slide; otherwise they swing.
    Vec3 solOfset{-2.2f, 0, 0};  ///< Each wing's local travel when fully open, sliding.
    Vec3 sagOfset{2.2f, 0, 0};
    float solAci = -100;  ///< Each wing's swing about its local up when fully open, degrees.
    float sagAci = 100;
    float sure = 1.6f;  ///< Seconds of a full movement.
    bool baslangictaAcik = false;

    void Ac() { Hedefle(1); }
    void Kapat() { Hedefle(0); }
    /// Stops the movement under way and moves from where the wings are to `hedef`, over the whole
    /// `sure`.
    void Hedefle(float hedef);
    /// Poses both wings at openness `k`, 0 shut and 1 open.
    void Uygula(float k);
    /// Stands open at once, as a level started past it left it.
    void AcikBasla();
    bool Acik() const { return durum > 0.99f; }
    float Durum() const { return durum; }

private:
    void onCreate() override;
    Sequence Git(float hedef);

    Vec3 solKapali{0};
    Vec3 sagKapali{0};
    Quat solQ{};
    Quat sagQ{};
    float durum = 0;
    SequenceHandle co;
};
