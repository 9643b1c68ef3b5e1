/// Shield hint: points at the punch button when shots bounce off a shield. It shows three times at
/// most, ever, never twice within 25 s, and not at all once the player has broken one.
#pragma once

namespace KalkanIpucu {

/// How often it has been shown; 3 once it is learned. Read from the preferences once a launch.
int Sayac();
/// A shield has blocked a hit.
void Takildi();
/// The player has broken a shield by a punch or a ground pound.
void Ogrendi();
/// Start-up hook, at registration: the next `Sayac` reads the stored count afresh.
void Sifirla();

}  // namespace KalkanIpucu
