/// Music system: the player's setting for the music of the levels.
#pragma once

namespace MuzikSistemi {

/// In 0..1.
float MuzikVol();
/// Stores it, without saving the preferences.
void SetMuzikVol(float seviye);

}  // namespace MuzikSistemi
