/// A bare stage for the hospital's mutant: a walled floor under a red sky, the boss asleep at its
/// far end and the player beyond its wake distance, facing it. Walk up to start the fight.
#pragma once

void buildMutantArenaTrial();
