/// Enemy level of detail: far and unseen enemies plan, avoid, animate and draw more cheaply.
/// Distances are from the camera.
#pragma once

#include "platform/scene/component.h"

class Mesh;

class DusmanLOD : public Component {
public:
    float tamPerformans = 18;  ///< Up to here an enemy plans its path every frame.
    float ortaMesafe = 35;
    float uzakMesafe = 55;
    float ortaAralik = 0.2f;  ///< Seconds between plans up to `ortaMesafe`,
    float uzakAralik = 0.5f;  ///< up to `uzakMesafe`
    float cokUzakAralik = 1;  ///< and beyond.
    float animatorMesafe = 45;
    float kacinmaMesafe = 25;  ///< Up to here enemies avoid each other.
    float tarama = 5;          ///< Visits a second,
    int dilim = 4;             ///< each to one of this many slices of the enemies.

    Shared<Mesh> zombiLOD0;  ///< The zombie's body, most detailed first.
    Shared<Mesh> zombiLOD1;
    Shared<Mesh> zombiLOD2;
    float meshLOD1Mesafe = 8;
    float meshLOD2Mesafe = 18;
    float meshHisterezis = 0.12f;  ///< As a share of those distances.
};
