/// Boss attack base: what the attacks of the timed bosses have in common.
///
/// An attack sits on the boss and times itself. It warns on the ground, and decides hits by the
/// player's position, never by physics. Its warnings go when it does; a poison pool or a shock
/// wave already out runs its course, harmlessly.
#pragma once

#include "feedback/effects/effect_shape.h"
#include "platform/scene/component.h"

class HealthSystem;

class BossSaldiriTaban : public Component {
public:
    /// Where the edge of a ring that spreads from the boss starts, round it.
    static constexpr float halkaIlkYaricap = 1.5f;

    int faz = 0;  ///< 0 to 2, rising as the boss weakens.
    int tabanHasar = 22;
    float periyotCarpan = 1;  ///< Stretches the time between attacks, but not their warnings.

    /// Hurts the player by this share of a full hit.
    void HasarVer(float oran) const;

    static float ZeminY(float x, float z);
    /// The point `yukseklik` above the ground at `p`.
    static Vec3 Zeminde(Vec3 p, float yukseklik = 0);

protected:
    /// A ring that grows from the boss, and hits whom it passes once.
    struct Genisleme {
        float yaricap;
        float sure;
        float bant;  ///< How far to either side of its edge it hits.
    };

    /// An override calls this first.
    void onStart() override;
    void onDisable() override;

    /// Whether the run is on and the player is known.
    bool Hazir() const;
    /// `Hazir`, with the player within this horizontal range.
    bool Menzilde(float menzil) const;
    /// Horizontal; infinite when the player is gone.
    float OyuncuyaUzaklik(Vec3 p) const;
    /// The horizontal direction from the boss to the player, or else the world's forward.
    Vec3 OyuncuyaYon() const;
    /// The player's position, moved by up to `sapma` along x and along z.
    Vec3 OyuncuCivari(float sapma) const;
    bool OyuncuYasiyor() const;
    /// The damage of this share of a full hit, at the run's present difficulty.
    int Hasar(float oran) const;

    template <class T>
    T FazaGore(T ilk, T ofkeli, T son) const
    {
        return faz >= 2 ? son : faz == 1 ? ofkeli : ilk;
    }

    /// Whether the time `sonraki` has come. If so it moves on by a period.
    bool SirasiGeldi(float& sonraki, float periyot) const;
    /// Gives a helper attack this one's phase and damage.
    void Aktar(Ref<BossSaldiriTaban> parca) const;

    /// Ties an object's life to this attack's, and returns it.
    Ref<Object> Sahiplen(Ref<Object> nesne);
    /// A solid, and a flat ring, that this attack owns.
    Ref<Object> Sekil(Shape sekil, Shared<Material> mat, EffectPlacement yer);
    Ref<Object> YerHalkasi(std::string ad, Shared<Mesh> mesh, Shared<Material> mat, Vec3 zemin,
                           float yaricap);

    /// Takes no frame for a delay of 0.
    static Sequence Bekle(float gecikme);
    /// After `gecikme`, sends a ring named `ad` out from the boss's feet, then destroys it.
    /// `vurunca`, if any, is played on a hit.
    Sequence HalkaYay(float gecikme, std::string ad, Shared<Material> mat, Genisleme olcu,
                      void (*vurunca)());
    /// A ring's edge spreading from `merkez`, which hits the player once as it passes. It grows
    /// `halka`, when given, along with it.
    Sequence Yayil(Vec3 merkez, Genisleme olcu, void (*vurunca)(), Ref<Object> halka);
    /// One frame of a hazard that burns twice a second whoever is within `yaricap`.
    void Yak(float& sayac, Vec3 merkez, float yaricap) const;

    Ref<Object> oyuncu;
    Ref<HealthSystem> oyuncuCan;

private:
    std::vector<Ref<Object>> nesneler;
};

/// Scales a flat thing along x and z. It may be gone.
void YatayOlcekle(Ref<Object> nesne, float olcek, float kalinlik = 1);
