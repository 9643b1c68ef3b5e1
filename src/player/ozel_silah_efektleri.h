/// Special-weapon effects: chain lightning, burning, life steal, freezing and nailing.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"
#include "player/ozel_efekt.h"

class HealthSystem;
class Material;
class Object;

namespace OzelSilahEfektleri {

/// Applies `efekt` after a hit at `nokta`. `hasar` is the damage before a run's multipliers.
void Uygula(OzelEfekt efekt, Ref<HealthSystem> hedef, Vec3 nokta, int hasar, Ref<Object> oyuncu);
/// Whether it has 600 health or more, or an `ICampaignBoss` beside it.
bool BossMu(Ref<HealthSystem> h);
/// The level of the weapon in hand in an endless run; 0 outside one.
int Kademe();
/// The material of arcs and of the flames on a burning enemy.
Shared<Material> IsiltiMateryali(Color renk = colors::white);

}  // namespace OzelSilahEfektleri
