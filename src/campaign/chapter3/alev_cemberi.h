/// Ring of fire: a circle of flames round a centre, inside which the player is safe. Outside it, in
/// the burning band out to the arena's edge, he takes fire damage at a steady rate and is told to
/// get back in. It builds its flames, smoke and lights itself, opens over a second, burns for its
/// time, dies down and removes itself. At most one burns at a time.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class Light;
class ParticleEmitter;

class AlevCemberi : public Component {
public:
    /// The ring that burns now, or none.
    static inline Ref<AlevCemberi> Aktif;

    float yaricap = 8.5f;      ///< Of the safe circle, metres.
    float disYaricap = 12.5f;  ///< The outer edge of the burning band.
    float omur = 14;           ///< Seconds of burning, after the opening.
    int saniyeBasiHasar = 9;
    float hasarAraligi = 0.6f;

    /// Puts out the ring that burns, and lights a new one at `merkezNokta`. Its fields may be
    /// changed before its first frame.
    static Ref<AlevCemberi> Olustur(Vec3 merkezNokta, float r, float sure);
    /// The damage of one tick: never below 1.
    static int TikHasari(float aralik, int saniyeBasi);

    /// Ends the burning at once: the flames die down as at the end of its time.
    void Sondur() { sonduruldu = true; }

    bool Yakiyor() const { return aktif; }
    Vec3 Merkez() const { return merkez; }

private:
    void onStart() override;
    void onDestroy() override;

    Sequence Akis();
    void CezaKontrol();
    Ref<ParticleEmitter> AlevSistemi(std::string ad, int maks, float icR, float disR, float hiz,
                                     Color renk, float boyut, float omurSn);
    void Isiklar();
    void Yogunluk(float k);

    Ref<Object> oyuncu;
    Ref<HealthSystem> oyuncuCan;
    float sonHasar = 0;
    bool aktif = false;
    bool sonduruldu = false;
    Vec3 merkez{0};
    Ref<ParticleEmitter> alanAlev;
    Ref<ParticleEmitter> sinirAlev;
    Ref<ParticleEmitter> duman;
    std::vector<Ref<Light>> isiklar;
};
