/// The player's own arms, the axe that he swings and the flash of his shots.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string>

class Material;
class Object;
class SkinnedRenderer;

namespace weapons {

/// Lit and white, for vertex colours. A name with "glove" in it gets leather's grain, not metal's.
Shared<Material> viewMaterial(std::string name);

/// The arms that hold the guns. Their `WeaponHands` lacks only its player, camera and profiles.
void buildWeaponHands(Ref<Object> root);
/// The arms alone, at rest, for a scene that poses their bones itself.
Ref<SkinnedRenderer> buildBareArms(Ref<Object> root);
/// The longer arms of the jab and the executions, with the gauntlet on the right.
void buildFinisherArms(Ref<Object> root);
/// Its handle runs along +z from the hand, and its edge faces -x.
void buildAxe(Ref<Object> root);
/// The burst of light that a shot throws from the muzzle for a few frames; it faces along +z.
void buildMuzzleFlash(Ref<Object> root);

}  // namespace weapons
