/// A bare stage for the burning eye: its arena on an open plain, and the player at the entrance.
#pragma once

/// The player stands 4 m outside the entrance, facing the boss.
void buildEyeArenaTrial();
