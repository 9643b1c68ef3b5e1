/// The look of the pixel effects.
#pragma once

/// Registers "PikselEfekt/PE_Parca", "PE_Kivilcim" and "PE_Flas".
void registerEffectMaterials();
