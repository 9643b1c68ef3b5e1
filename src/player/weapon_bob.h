/// Moves the weapon holder so that the gun feels carried: bob, sway, lag, and the dip of a landing.
#pragma once

#include "platform/scene/component.h"
#include "player/hareket_izleyici.h"

class WeaponBob : public Component {
public:
    float bobSpeed = 9;  ///< Radians a second at full speed.
    float bobAmount = 0.035f;
    float swayAmount = 0.022f;
    float bobRoll = 1.6f;
    float bobOlcek = 0.55f;          ///< Scales the three above.
    float bakisSalinim = 0.02f;      ///< Sway from looking about.
    float bakisSinir = 0.05f;        ///< Its limit on each axis.
    float inisCokme = 0.07f;         ///< Depth of the landing dip.
    float inisToparlanma = 7;        ///< Rate of recovery from it.
    float yumusatma = 11;            ///< Rate at which the pose eases to its target.
    float hareketGecikme = 0.0032f;  ///< Lag for each metre a second.
    float yanEgim = 0.35f;           ///< Degrees of tilt for each metre a second sideways.

private:
    /// From the holder's rest.
    struct Offset {
        Vec3 position{0};
        float pitch = 0;
        float roll = 0;
    };

    void onCreate() override;
    void onUpdate() override;

    void RecoverFromCorruptPose();
    void StepLanding(float dt);
    void AddBob(Offset& offset, float dt);
    void AddLookSway(Offset& offset, float dt);
    void AddMovementLag(Offset& offset) const;
    void AddUltraMoves(Offset& offset, float dt);
    void EaseTowards(const Offset& offset, float dt);
    Vec3 ToParentSpace(Vec3 direction) const;

    Ref<PlayerController> player;
    Ref<UltraHareket> ultra;
    UltraIzleyici moves;
    InisIzleyici landings;
    Vec3 startPos{0};
    Quat startRot{};
    float timer = 0;  ///< The bob's phase.
    float hizYumusak = 0;
    Vec2 sonBakis{0};
    float inisPitch = 0;
    float inisOfset = 0;
    float atilmaK = 0;  ///< What is left of a dash's kick, in 0..1.
    Vec3 atilmaYonYerel{0};
    Vec3 sonIndirPos{0};  ///< The finisher's lowering, which is added after the easing.
    Quat sonIndirRot{};
};
