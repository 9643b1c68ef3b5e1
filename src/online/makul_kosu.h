/// Plausible run: the test that keeps impossible numbers off every score table.
#pragma once

#include <algorithm>

/// Whether an endless run of `sure` seconds could have reached these kills and this level.
constexpr bool MakulKosu(int kill, int seviye, float sure)
{
    constexpr float EN_UZUN_SURE = 6 * 60 * 60;
    const float dakika = std::max(sure / 60, 0.5f);
    const float enCokKill = 900 * dakika + 300;
    const float enCokSeviye = 12 * dakika + 6;
    // A negative time is as impossible as one past the longest.
    return kill <= enCokKill && seviye <= enCokSeviye && sure >= 0 && sure <= EN_UZUN_SURE;
}
