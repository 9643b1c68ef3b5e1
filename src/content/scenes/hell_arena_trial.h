/// "CehennemArenasi": the king of hell's throne room on its own, for the drive tool: the hall of
/// basalt with its entry, the throne on its dais, the four statues of his intro and the king
/// asleep on his seat, and the player 22 m before the arena's centre.
#pragma once

void buildHellArenaTrial();
