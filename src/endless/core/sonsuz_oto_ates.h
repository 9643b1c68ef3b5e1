/// Automatic fire: in an endless run the player only aims, and this pulls the hand gun's trigger
/// whenever an enemy is in a narrow cone along the view. Manual fire is off while it exists.
#pragma once

#include "platform/scene/component.h"

class Camera;
class FinisherSystem;
class HealthSystem;
class WeaponSystem;

class SonsuzOtoAtes : public Component {
public:
    float koniAci = 8;  ///< Half-angle of the cone.
    float menzil = 55;
    float takipPayi = 0.22f;  ///< Seconds that the trigger stays held after the last sighting.

    /// `menzil`, or a little less than the weapon's own range when that is shorter.
    float TetikMesafesi() const;
    /// Whether an enemy is in the cone now.
    bool HedefVar();

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { Birak(); }
    void onDestroy() override;

    /// Whether a pause, death or a finisher keeps the player from shooting.
    bool Engelli() const;
    bool CanliHedef(const Collider& collider) const;
    bool KonideGorunuyor(const Ray& view, const Bounds& target) const;
    void Tut();
    void Birak();

    Ref<WeaponSystem> silah;
    Ref<HealthSystem> oyuncuCan;
    Ref<FinisherSystem> infaz;
    Ref<Camera> kam;
    Ref<Object> atesButonu;  ///< The manual fire zone, hidden for the run.
    float taramaSayac = 0;
    float hedefteKalan = 0;
    float bosDeneme = 0;  ///< Game time of the next pull that an empty weapon may get.
    bool tetikAcik = false;
};
