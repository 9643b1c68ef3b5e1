/// The mutant twin's health bar, under the mutant's own at the top of the screen. It follows the
/// twin's health and goes with the twin, or the moment it dies.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class IkizCanBari : public Component {
public:
    void Kur(Ref<HealthSystem> hedefHp);

    Ref<Object> Kok() const { return barKok; }

private:
    void onUpdate() override;
    void onDestroy() override;

    Ref<HealthSystem> hp;
    Ref<Object> dolgu;
    Ref<Object> barKok;
};
