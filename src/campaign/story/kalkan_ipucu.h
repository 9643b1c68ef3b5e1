/// Shield hint: points at the punch button when shots bounce off a shield. It shows three times at
/// most, ever, and not at all once the player has broken one.
#pragma once

namespace KalkanIpucu {

/// How often it has been shown; 3 once it is learned.
int Sayac();
/// A shield has blocked a hit.
void Takildi();
/// The player has broken a shield by a punch or a ground pound.
void Ogrendi();

}  // namespace KalkanIpucu
