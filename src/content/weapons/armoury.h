/// The first-person models as resources: the templates "Weapons/<weapon name>",
/// "Weapons/WeaponHands", "Weapons/FinisherArms" and "Weapons/Axe", the guns' icons, and
/// "SilahSergi/<weapon name>": a gun as it lies in a level to be picked up, in one still mesh.
#pragma once

#include "content/kit/solid.h"

#include <string_view>

namespace weapons {

struct Gun;

/// Throws for a name that no gun has.
const Gun& gunNamed(std::string_view name);

/// The body and its moving parts in place, as one solid, at the size that the player holds it.
kit::Solid assembled(const Gun& gun);

/// How much larger than in the hands a gun is shown where it lies, to be read from a distance.
inline constexpr float displayScale = 2.2f;

}  // namespace weapons

void registerWeapons();
