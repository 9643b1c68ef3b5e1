/// A shot that flies straight, for the player and enemies alike. Clone a template, set what
/// differs, then call `Init`.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class HealthSystem;

class Projectile : public Component {
public:
    /// Enemy shots in flight: what a parry can catch.
    static inline std::vector<Ref<Projectile>> Aktifler;

    float speed = 22;
    float lifeTime = 4;         ///< Counted from `Init`.
    float explosionRadius = 0;  ///< Above 0, a blast replaces the direct hit.
    Ref<Object> impactEffectTemplate;
    float yavaslatmaOrani = 0;  ///< The share of the player's speed that a hit takes away.
    float yavaslatmaSuresi = 0;

    std::string sonsuzKaynakAd;  ///< The gun's name in the hit statistics; empty for other shots.
    bool sonsuzKritik = false;
    int sonsuzDelme = 0;  ///< Enemies that it may still pierce.

    /// Arms the shot where it stands. `dir` need not be of unit length.
    void Init(int damageAmount, Vec3 dir, bool fromPlayer);
    /// The parry: sends it on as the player's shot, with its damage and speed scaled.
    void Savustur(Vec3 yeniYon, float hasarCarpan, float hizCarpan);
    /// Whether it is an enemy's shot in flight.
    bool DusmanMermisi() const;

private:
    enum class HitKind { Direct, Blast };

    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;

    bool InFlight() const { return initialized && !vuruldu; }
    bool Passes(Ref<HealthSystem> target) const;
    void Hit(Ref<HealthSystem> target, Vec3 point);
    bool TryPierce(Ref<HealthSystem> target);
    bool Explode();
    /// Whether the target lost health.
    bool HasarUygula(Ref<HealthSystem> target, int amount, Vec3 impact, HitKind kind);
    void DealGunHit(Ref<HealthSystem> target, int amount, Vec3 impact, HitKind kind) const;
    void AfflictPlayer(const HealthSystem& player) const;

    int damage = 10;
    Vec3 direction{0};
    Vec3 baslangicNoktasi{0};  ///< Where it was fired or parried.
    bool firedByPlayer = false;
    bool savusturuldu = false;  ///< It has been parried.
    bool initialized = false;
    bool vuruldu = false;                    ///< It is spent.
    bool sonKafa = false;                    ///< The hit being dealt is to the head.
    std::vector<Ref<HealthSystem>> gecilen;  ///< Those it has pierced.
};
