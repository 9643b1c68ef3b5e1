/// Nail effect: pins its enemy in place for a while, then removes itself.
#pragma once

#include "player/sureli_etki.h"

class EnemyAI;
class NavAgent;

class CiviEtkisi : public SureliEtki {
public:
    /// Starts or prolongs the pin. The first nail sticks at `nokta`. A boss shakes it off.
    void Tazele(Vec3 nokta);

private:
    void Birak() override;

    Ref<EnemyAI> ai;
    Ref<NavAgent> agent;
};
