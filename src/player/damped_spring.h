/// A value on a spring that pulls it back to zero.
#pragma once

struct DampedSpring {
    /// A longer step would let the stiffer springs blow up.
    static constexpr float longestStep = 0.05f;

    float frequency = 1;  ///< Radians a second.
    float damping = 1;    ///< Below 1 it overshoots.
    float value = 0;
    float velocity = 0;

    void Step(float dt)
    {
        velocity += dt * (-frequency * frequency * value - 2 * damping * frequency * velocity);
        value += dt * velocity;
    }

    void Reset() { value = velocity = 0; }
};
