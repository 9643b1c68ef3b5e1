/// Vibration, as far as the player allows it.
#pragma once

namespace Titresim {

/// The stored switch.
bool Acik();
void SetAcik(bool acik);
/// One pulse, at a strength from 1 to 255.
void Titret(int ms, int siddet);

}  // namespace Titresim
