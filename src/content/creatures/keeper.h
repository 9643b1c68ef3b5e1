/// The keepers of time: clock-faced guardians of the city under the court. Each has a clock for a
/// face whose hands spin as it speaks, a halo, a glowing panel in its body and long rigid arms
/// that end in the blades of clock hands. The light one stabs, the heavy one, a walking clock case,
/// hammers with both arms, and the rewinder, hooded, throws bolts of time and rewinds itself.
#pragma once

#include "content/creatures/figure.h"

namespace creatures {

/// Template paths, for `Encounter::enemy` and `addKeeper`.
inline constexpr const char* lightKeeperPath = "Creatures/BekciHafif";
inline constexpr const char* heavyKeeperPath = "Creatures/BekciAgir";
inline constexpr const char* rewinderPath = "Creatures/BekciGeriSarici";

/// Health, for the chain hook's rule: a light one is yanked, a heavy one only stunned.
inline constexpr int lightKeeperHealth = 110;
inline constexpr int heavyKeeperHealth = 320;
inline constexpr int rewinderHealth = 140;

/// Keepers that a zone holds notice the player only this near by themselves: the rest wait for
/// the zone to send them in, one at a time.
inline constexpr float heldKeeperSight = 10;

Figure lightKeeper();
Figure heavyKeeper();
Figure rewinderKeeper();

/// What only keepers have, laid on the bestiary's enemy: the light panel's material slot, the
/// hands and the halo, and the rig that drives them.
void finishLightKeeper(Object& root, Object& model);
void finishHeavyKeeper(Object& root, Object& model);
/// The same, and the rewinder with its blink and rewind sounds.
void finishRewinder(Object& root, Object& model);

}  // namespace creatures

enum class BekciTuru { Hafif, Agir, GeriSarici };

/// Places a keeper, its feet on the ground at `feet`, facing `yaw`, under `parent` when given.
Ref<Object> addKeeper(BekciTuru tur, Vec3 feet, float yaw = 180, Ref<Object> parent = {});
