/// Random numbers that are the same on every machine for the same seed.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <cstdint>
#include <iterator>

/// A subtractive generator. Make one of your own for what must always come out the same, such as a
/// sound or a landscape; play draws from `rng()`.
class Random {
public:
    explicit Random(int seed);

    /// In [0, 1), with all the generator's precision.
    double nextDouble();
    /// In [0, 1].
    float value() { return static_cast<float>(nextDouble()); }
    /// In [−1, 1].
    float signedValue() { return static_cast<float>(nextDouble() * 2 - 1); }
    /// Includes both ends.
    float range(float low, float high) { return lerpUnclamped(low, high, value()); }
    /// Excludes `high`; gives `low` when the two are equal.
    int rangeInt(int low, int high);
    bool chance(float probability) { return nextDouble() < probability; }

    Vec2 insideCircle();
    Vec3 insideSphere();
    Vec3 onSphere();
    Quat rotation();

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list[rangeInt(0, static_cast<int>(std::size(list)))]; }

    void shuffle(auto& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[rangeInt(0, last + 1)]);
    }

private:
    std::array<std::int32_t, 56> table_{};  ///< Entry 0 is unused.
    int lead_ = 0;
    int lag_ = 21;
};

/// The game's shared generator. The host seeds it, `rng() = Random(seed)`, again as each scene is
/// built, so that a scene's draws never depend on how many an earlier scene made.
Random& rng();
