/// The first-person models as resources: the templates "Weapons/<weapon name>",
/// "Weapons/WeaponHands", "Weapons/FinisherArms" and "Weapons/Axe", and the guns' icons.
#pragma once

#include <string_view>

namespace weapons {

struct Gun;

/// Throws for a name that no gun has.
const Gun& gunNamed(std::string_view name);

}  // namespace weapons

void registerWeapons();
