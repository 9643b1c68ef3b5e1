/// Ice effect: slows its enemy for a while, then removes itself.
#pragma once

#include "player/sureli_etki.h"

class EnemyAI;
class NavAgent;

class BuzEtkisi : public SureliEtki {
public:
    /// Starts or prolongs the slow.
    void Tazele();

private:
    void Birak() override;
    void HiziCarp(float carpan);

    Ref<EnemyAI> buzAi;
    Ref<NavAgent> agent;
    bool yavas = false;
};
