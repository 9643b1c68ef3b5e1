/// "Level5Giris": chapter five's intro. The workshop of the prologue with the console laid out
/// for the rewind, and far below it, out of the room's sight, the patch of hell where the hero
/// lands among four monsters. There is no player and no HUD.
#pragma once

void buildLevel5Giris();
