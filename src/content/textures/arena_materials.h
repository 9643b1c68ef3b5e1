/// The surfaces of the endless arenas: grounds, stone tiles, skies, lava and the blob shadow.
#pragma once

void registerArenaMaterials();
