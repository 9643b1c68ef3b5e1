/// A dark village yard with four samurai, two of them cursed, a few steps ahead of the player, and
/// a timber wall beside them to sidestep against. A scene of the drive tool's, for playing and
/// photographing them.
#pragma once

void buildSamuraiTrial();
