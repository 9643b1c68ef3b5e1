/// Burn effect: hurts its enemy twice a second for a while, then removes itself.
#pragma once

#include "player/sureli_etki.h"

class HealthSystem;

class YanmaEtkisi : public SureliEtki {
public:
    /// Starts or prolongs the burn. A tick deals the highest `hasar` given so far.
    void Tazele(int hasar);

private:
    void Surdur() override;

    Ref<HealthSystem> hs;
    int tikHasar = 0;
    float sonTik = -infinity;
};
