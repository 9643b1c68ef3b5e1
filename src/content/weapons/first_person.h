/// What the player's camera carries.
#pragma once

#include "platform/core/ref.h"

class FinisherSystem;
class Object;
class WeaponSystem;

/// Arms the player, and builds "Weapon Holder" with a model of every gun under his camera.
void dressFirstPerson(Ref<Object> camera, WeaponSystem& guns, FinisherSystem& finisher);
