/// The necropolis's materials, under "Seviye/": grave soil matted with dead grass, weathered
/// headstone granite with lichen, and the mossy ashlar of crypts; and its night sky
/// "Gok/NekropolGecesi", a pale moon in a green halo over black hills and a horizon sick with the
/// curse's glow.
#pragma once

void registerNecropolisMaterials();
