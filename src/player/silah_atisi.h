/// Weapon shot: the flight of one shot's pellets, as rays or as projectiles, and what they do to
/// whatever they hit. It lives only for the call that fires it.
#pragma once

#include "platform/physics/physics.h"

#include <string>

class HealthSystem;
class WeaponSystem;
struct WeaponData;

class SilahAtisi {
public:
    /// `kaynakAd` names the weapon in the hit statistics. Rays start at `goz`, the eye, and only
    /// seem to come from `namlu`, the muzzle.
    SilahAtisi(const WeaponSystem& silah, const WeaponData& w, std::string kaynakAd, Vec3 goz,
               Vec3 namlu);

    /// Whether no scenery lies between two points. Bodies hide nothing.
    static bool GorusVar(Vec3 goz, Vec3 nokta);

    /// Sends one pellet along a unit direction.
    void Gonder(Vec3 yon) const;

private:
    void MermiFirlat(Vec3 yon) const;
    void IsinAt(Vec3 yon) const;

    std::optional<RayHit> Isin(Vec3 baslangic, Vec3 yon, float boy) const;
    std::optional<RayHit> CesetleriGec(Vec3 yon) const;
    std::optional<RayHit> Affet(Vec3 yon, const std::optional<RayHit>& isabet) const;
    /// Hurts those behind the first hit. Gives where the ray ended, if it pierced anyone.
    std::optional<Vec3> Del(Vec3 yon, const RayHit& ilk) const;
    void Patlat(Vec3 merkez, Ref<HealthSystem> vurulan) const;
    void DogrudanVur(Vec3 yon, const RayHit& isabet, Ref<HealthSystem> hedef) const;
    void Vur(Ref<HealthSystem> hedef, int hasar, Vec3 yon, float agirlik) const;

    const WeaponSystem& silah;
    const WeaponData& w;
    std::string kaynakAd;
    Vec3 goz;
    Vec3 namlu;
};
