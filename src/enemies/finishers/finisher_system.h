/// The player's executions: offers the finisher button when a staggered enemy is in reach, and
/// plays the execution that suits it.
#pragma once

#include "platform/scene/component.h"

class HellGauntlet;

class FinisherSystem : public Component {
public:
    Ref<Object> finisherButton;
    Ref<Object> axeRig;
    Ref<Object> finisherArms;
    Ref<Object> armsHolder;
    Ref<Object> weaponHolder;
    Ref<HellGauntlet> gauntlet;
    float rigGeriOfset = 0.16f;
    float rigAsagiOfset = 0.09f;
    float range = 3.2f;
    float scanInterval = 0.15f;
    float slowmoScale = 0.22f;
    float hitStopScale = 0.02f;
    float hitStopDuration = 0.055f;

    void OnFinisherPressed();
    /// Whether an execution is running.
    bool Infazda() const { return executing; }

    /// A quick jab of the fist, at a world point or straight ahead.
    void YumrukSalla(Vec3 dunyaHedef, bool hedefVar);
    /// How far the jab has lowered the gun, in 0..1.
    static float SilahIndirme();
    static bool GauntletAktif() { return true; }

private:
    bool executing = false;
};
