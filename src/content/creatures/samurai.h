/// The temple's samurai: their figures, and the clips that their driver plays.
#pragma once

#include "content/creatures/figure.h"

namespace creatures {

/// The ground speed that counts as a full run, which their driver reads as "Hiz" 1.
inline constexpr float samuraiFullRun = 3.2f;

Figure samurai();
/// The same man, cursed: a horned helmet and a torn banner on his back.
Figure cursedSamurai();

/// "Hareket" blended by "Hiz"; "Saldiri" and "Saldiri2" by "SaldiriTipi"; "DarbeOn", "DarbeArka",
/// "DarbeSol" and "DarbeSag" by "HasarYon"; "KacisSol", "KacisSag" and "KacisGeri" by "KacisYon".
/// Made once, for both.
Shared<AnimationGraph> samuraiGraph();

}  // namespace creatures
