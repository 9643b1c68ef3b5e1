/// Push-forward economy: kills at close range and executions pay in health and ammunition.
#pragma once

#include "platform/scene/component.h"

#include <unordered_set>

class EnemyAI;
class HealthSystem;
class WeaponSystem;

class PushForwardEkonomi : public Component {
public:
    static inline Ref<PushForwardEkonomi> Instance;

    float yakinMesafe = 7;  ///< The farthest kill that pays.
    int yakinCan = 2;
    int yakinCephane = 4;
    int finisherCan = 25;
    int finisherCanBoss = 50;

    /// Heals the player after an execution, in a scene that has the component.
    static void FinisherOdulVer(bool boss);
    /// Listens for the deaths of the enemies now present.
    void Tara();

private:
    void onCreate() override;
    void onStart() override;

    void Watch(const std::vector<Ref<EnemyAI>>& enemies);
    void RewardKill(const HealthSystem& olen) const;

    Ref<HealthSystem> oyuncuCan;
    Ref<WeaponSystem> silahlar;
    std::unordered_set<Ref<HealthSystem>> aboneler;  ///< Those whose death it listens for.
};
