/// Weapon damage: whom a shot can hurt, and how its damage falls off.
#pragma once

#include "player/health_system.h"
#include "player/player_rules.h"

namespace SilahHasari {

inline bool Dusman(const Ref<HealthSystem>& can)
{
    return can && !can->isPlayer;
}

inline bool CanliDusman(const Ref<HealthSystem>& can)
{
    return Dusman(can) && can->currentHealth > 0;
}

/// A share of some damage, which is never less than 1.
inline int Payi(int hasar, float oran)
{
    return player_rules::scaleDamage(float(hasar), oran);
}

/// A pellet deals it all up to 7 m, and a fifth from 18 m on.
inline int Sacma(int hasar, float mesafe)
{
    return Payi(hasar, 1 - 0.8f * inverseLerp(7, 18, mesafe));
}

/// For the target that is `sira` places behind the first.
inline int Delme(int hasar, int sira)
{
    return Payi(hasar, std::pow(0.82f, float(sira)));
}

/// The share that a blast deals: all at its centre, and 35 % at its edge.
inline float PatlamaOrani(float mesafe, float yaricap)
{
    return 1 - 0.65f * inverseLerp(0, yaricap, mesafe);
}

}  // namespace SilahHasari
