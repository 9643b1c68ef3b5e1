/// Spawner: makes the run's enemies from the map's roster, and pays for their deaths.
#pragma once

#include "platform/scene/component.h"

class SonsuzSpawner : public Component {
public:
    /// The living enemies in spawn order. Entries may be dead or inactive, and a hit may add more.
    std::vector<Ref<Object>> canlilar;

    /// Makes an elite near the player, with factors on its health, damage, size and speed.
    Ref<Object> ElitUret(float hpCarp, float hasarCarp, float boyCarp, float hizCarp,
                         std::string_view isim);
    /// Makes one more enemy now, if the cap allows.
    void ZorlaSpawn();
};
