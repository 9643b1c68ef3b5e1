/// The token bucket that keeps the endless horde from all shooting at once.
#pragma once

#include "platform/core/math.h"

/// Shots a second: `base` for twelve minutes, then rising to three times that at thirty.
constexpr float hordeFireRate(float base, float runSeconds)
{
    return base * (1 + 2 * inverseLerp(12, 30, runSeconds / 60));
}

class FireBudget {
public:
    /// Asks for one shot. The bucket fills at `rate` a second, and holds one second's worth.
    bool request(float rate, float now)
    {
        rate = std::max(rate, slowestRate);
        // The clock has started again, as in a new run: the bucket starts full.
        if (now < lastRequest) {
            credit = rate;
            lastRequest = now;
        }
        credit = std::min(rate, credit + rate * (now - lastRequest));
        lastRequest = now;
        if (credit < 1)
            return false;
        credit -= 1;
        return true;
    }

private:
    static constexpr float slowestRate = 0.5f;

    float credit = 3;
    float lastRequest = 0;
};
