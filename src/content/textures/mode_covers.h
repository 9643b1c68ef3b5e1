/// The pictures on the cards of the mode select screen.
#pragma once

/// "ModKapak/hikaye", a citadel in hell, and "ModKapak/sonsuz", a horde under the moon.
void registerModeCovers();
