/// Shield carrier: holds a plate that soaks up frontal hits until it breaks.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class KalkanTasiyici : public Component {
public:
    void Kur(Ref<HealthSystem> h);
    /// Filters one hit, and returns the damage that reaches the body.
    int Suz(int miktar, Vec3 impactDir);
    /// Breaks the plate; `oyuncuEylemi` when a punch or a ground pound did it.
    void Kir(bool oyuncuEylemi);
};
