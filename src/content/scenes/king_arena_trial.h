/// "KralArenasi": the skeleton king's square arena on a bare night plain, his sword throne, the
/// skull door before its doorway and the three skull keys by the player's start.
#pragma once

void buildKingArenaTrial();
