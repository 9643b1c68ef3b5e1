/// Die throw: it lands beside its target and hurts it, bounces, shows its face and fades.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class OtoZar;

class ZarAtis : public Component {
public:
    static void Firlat(Vec3 from, int face, int damage, Ref<HealthSystem> target,
                       Ref<OtoZar> owner);

private:
    Sequence Roll(Vec3 inis);
    Sequence Bounce(Vec3 kayma);
    Sequence Settle();
    void Tumble() const;
    /// False when there was nobody left to hit.
    bool Vurus() const;
    void ShowSix() const;

    int yuz = 1;
    int hasar = 0;
    Ref<HealthSystem> hedef;
    Ref<OtoZar> sahip;
    Vec3 spin{0};  ///< Degrees a second.
};
