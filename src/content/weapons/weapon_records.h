/// The figures and sounds of the thirteen hand weapons.
#pragma once

#include "player/weapon_data.h"

class WeaponSystem;

/// In the order by which loadouts and pickups index them. They have no view models yet.
std::vector<WeaponData> weaponRecords();

/// Gives a gun that has not yet been created the records, and the sounds that they all share.
void armWeaponSystem(WeaponSystem& gun);
