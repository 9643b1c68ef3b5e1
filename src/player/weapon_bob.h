/// Moves the weapon holder so that the gun feels carried: bob, sway, lag, and the dip of a landing.
#pragma once

#include "platform/scene/component.h"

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
};
