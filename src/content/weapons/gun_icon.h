/// Pictures of the guns, drawn without a graphics chip.
#pragma once

#include "platform/render/texture.h"

namespace weapons {

struct Gun;

/// The gun from its side, pointing right and filling the picture, with a dark outline.
Shared<Texture> paintIcon(const Gun& gun, Int2 size);

}  // namespace weapons
