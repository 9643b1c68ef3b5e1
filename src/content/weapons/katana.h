/// The katana of the sword duel, as the player holds it.
#pragma once

#include "platform/core/ref.h"

#include <string>

class Object;

namespace weapons {

/// "Weapons/Katana/View", "…/Blade" and "…/Hilt", the meshes of the two below.
void registerKatana();

/// The view model "Katana" under the camera, hidden: both gloved hands round the hilt, the blade
/// along its z. Its local pose is the rest pose that the duel moves it from.
Ref<Object> buildKatanaView(Ref<Object> camera);
/// The katana alone, its grip at the origin and its blade along +z, edge down: an object with the
/// children "Kabza", the hilt and guard, and "KatanaBlade".
Ref<Object> buildKatana(std::string name, Ref<Object> parent);

}  // namespace weapons
