/// Auto-turret: hovers beside the player and shoots the healthiest enemy in range.
#pragma once

#include "platform/scene/component.h"

class Line;

class OtoTaret : public Component {
public:
    int seviye = 1;

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void Hover();
    void Shoot();
    void ShowShot(Vec3 aim);

    Ref<Object> govde;
    Ref<Line> iz;
    Ref<Object> namluAlev;
    Ref<Object> izlenen;  ///< The enemy that it keeps turning to.
    float sonrakiAtis = 0;
    float izKapat = 0;    ///< Seconds until the beam is hidden,
    float alevKapat = 0;  ///< and the muzzle flash.
    float tepme = 0;      ///< Recoil: 1 at a shot.
};
