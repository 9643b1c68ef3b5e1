#pragma once

#include "platform/core/math.h"

/// The vocabulary of sound recipes. Times are seconds and frequencies hertz.
namespace synth {

/// sin(2π·hz·t). The phase is not integrated: a `hz` that varies with `t` is heard to sweep
/// further than it says. `Oscillator` glides truly.
inline float sine(float hz, float t)
{
    return std::sin(tau * hz * t);
}

/// +1 while `sine(hz, t)` is not negative, else -1.
inline float squareWave(float hz, float t)
{
    return sine(hz, t) >= 0 ? 1.0f : -1.0f;
}

/// The part of `x` above its floor, in 0..1.
inline float fraction(float x)
{
    return x - std::floor(x);
}

/// Climbs from -1 to 1, `hz` times a second.
inline float sawWave(float hz, float t)
{
    return 2 * fraction(hz * t) - 1;
}

/// exp(-rate·t).
inline float decay(float rate, float t)
{
    return std::exp(-rate * t);
}

/// Climbs from 0 to 1 over `seconds`, then stays. `ramp(length - t, s)` is a fade-out.
inline float ramp(float t, float seconds)
{
    return clamp01(t / seconds);
}

/// Half a sine over `seconds`: swells from 0 to 1 and back.
inline float arch(float t, float seconds)
{
    return std::sin(pi * t / seconds);
}

/// Noise without state, in 0..1: the same `x` always gives the same value.
inline float hashNoise(float x)
{
    return fraction(std::sin(x) * 43758.547f);
}

/// Equal temperament: note 69 is the A of 440 Hz.
inline float noteHz(float midiNote)
{
    return 440 * std::exp2((midiNote - 69) / 12);
}

/// The gentlest low-pass: each sample, `value` moves `amount` of the way to the input.
struct OnePole {
    float amount;
    float value = 0;

    float operator()(float input) { return value += (input - value) * amount; }
};

enum class Wave { Sine, Triangle, Saw, Square };

/// Integrates its phase, so the frequency may change every sample. Edges are band-limited.
class Oscillator {
public:
    Oscillator(Wave wave, int sampleRate) : wave_(wave), period_(1.0f / float(sampleRate)) {}

    /// The next sample; `hz` is above 0 and below half the sample rate.
    float operator()(float hz)
    {
        switch (wave_) {
        case Wave::Sine: return next<Wave::Sine>(hz);
        case Wave::Triangle: return next<Wave::Triangle>(hz);
        case Wave::Saw: return next<Wave::Saw>(hz);
        case Wave::Square: return next<Wave::Square>(hz);
        }
        return 0;
    }

    /// Calls `write(next sample)` `count` times at a steady `hz`. Choosing the wave once for the
    /// lot, not at every sample, makes long notes much cheaper; the samples are the same.
    void run(int count, float hz, auto write)
    {
        switch (wave_) {
        case Wave::Sine: return runAs<Wave::Sine>(count, hz, write);
        case Wave::Triangle: return runAs<Wave::Triangle>(count, hz, write);
        case Wave::Saw: return runAs<Wave::Saw>(count, hz, write);
        case Wave::Square: return runAs<Wave::Square>(count, hz, write);
        }
    }

private:
    template <Wave wave>
    float next(float hz)
    {
        const float step = hz * period_;
        const float sample = shape<wave>(step);
        phase_ += step;
        if (phase_ >= 1)
            phase_ -= 1;
        return sample;
    }

    template <Wave wave>
    void runAs(int count, float hz, auto write)
    {
        for (int i = 0; i < count; ++i)
            write(next<wave>(hz));
    }

    template <Wave wave>
    float shape(float step) const
    {
        if constexpr (wave == Wave::Sine)
            return std::sin(tau * phase_);
        else if constexpr (wave == Wave::Triangle)
            return 1 - 4 * std::abs(phase_ - 0.5f);
        else if constexpr (wave == Wave::Saw)
            return softSaw(phase_, step);
        else
            return softSaw(phase_ < 0.5f ? phase_ + 0.5f : phase_ - 0.5f, step) -
                   softSaw(phase_, step);
    }

    /// A saw whose drop is rounded over the sample on either side, which keeps it from aliasing.
    /// Only the samples within a step of the drop are rounded, so only they pay for the division:
    /// elsewhere the rounding is exactly 0.
    static float softSaw(float phase, float step)
    {
        float saw = 2 * phase - 1;
        if (phase < step) {
            const float afterDrop = std::max(0.0f, 1 - phase / step);
            saw += afterDrop * afterDrop;
        }
        if (1 - phase < step) {
            const float beforeDrop = std::max(0.0f, 1 - (1 - phase) / step);
            saw -= beforeDrop * beforeDrop;
        }
        return saw;
    }

    Wave wave_;
    float period_;
    float phase_ = 0;
};

enum class Pass { Low, Band, High };

/// A resonant two-pole (state-variable) filter that stays stable while it is retuned.
class Filter {
public:
    /// A `q` of 0.707 is flat; more rings. A band-pass peaks at 1 whatever its `q`.
    Filter(Pass pass, int sampleRate, float hz, float q = 0.707f)
        : pass_(pass), sampleRate_(float(sampleRate)), damping_(1 / q)
    {
        tune(hz);
    }

    void tune(float hz)
    {
        gain_ = std::tan(pi * std::min(hz / sampleRate_, 0.49f));
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    float operator()(float input)
    {
        const float high = (input - (gain_ + damping_) * bandState_ - lowState_) * scale_;
        const float band = gain_ * high + bandState_;
        const float low = gain_ * band + lowState_;
        bandState_ = gain_ * high + band;
        lowState_ = gain_ * band + low;
        return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band * damping_;
    }

private:
    Pass pass_;
    float sampleRate_;
    float damping_;
    float gain_ = 0;
    float scale_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};

/// Valve-like saturation: close to tanh, exactly ±1 beyond ±3, and cheap.
inline float saturate(float x)
{
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

}  // namespace synth
