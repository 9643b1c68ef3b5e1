/// A room that uses every area of the platform at once, and none of the game: a textured, shadowed,
/// fogged hall, a skinned figure walking round a block, a brazier, and a HUD that steers a capsule.
#pragma once

void buildProvingGround();
