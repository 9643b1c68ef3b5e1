/// Shield carrier: holds a plate that soaks up frontal hits until it breaks.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class Renderer;

class KalkanTasiyici : public Component {
public:
    /// Raises the plate and makes it filter the hits on `h`. Starting does this by itself.
    void Kur(Ref<HealthSystem> h);
    /// Filters one hit, and returns the damage that reaches the body.
    int Suz(int miktar, Vec3 impactDir);
    /// Breaks the plate; `oyuncuEylemi` when a punch or a ground pound did it.
    void Kir(bool oyuncuEylemi);

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { Detach(); }

    Bounds BodyBounds() const;
    void BuildPlate();
    void ShowBlock(Vec3 toAttacker);
    void Detach();

    Ref<HealthSystem> hs;
    Ref<Object> plaka;  ///< Empty once it is broken.
    Ref<Renderer> pr;
    float kalkanCan = 0;  ///< The plate's own health.
    float parla = 0;      ///< Its glow after a blocked hit, from 1 down to 0.
};
