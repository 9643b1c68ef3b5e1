/// Damage numbers, floating over the enemies of an endless run.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class SonsuzHasarYazi : public Component {
public:
    static void Goster(Ref<HealthSystem> hedef, Vec3 poz, int hasar, bool olumcul);
};
