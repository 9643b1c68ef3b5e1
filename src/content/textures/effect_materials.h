/// The look of the pixel effects.
#pragma once

/// Registers "PikselEfekt/PE_Parca", "PE_Kivilcim" and "PE_Flas", and the texture of a pickup's
/// floor ring, "PikselEfekt/PE_ZeminHalkasi".
void registerEffectMaterials();
