/// Clips computed in code. A recipe is a function of time, kept at namespace scope:
///
///     synth::LazyClip gong([] {
///         Random noise(12);
///         return synth::clip("gong", 1.5f, [&](float t) {
///             return decay(3, t) * (0.6f * sine(110, t) + 0.1f * noise.signedValue());
///         });
///     });
///     ...
///     source->playOneShot(gong());
#pragma once

#include "feedback/sound/dsp.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"

#include <functional>
#include <future>

namespace synth {

inline constexpr int standardRate = 44100;

/// ⌈seconds × rate⌉, with the product in single precision: 0.3 s are 13,231 samples.
inline int sampleCount(float seconds, int rate = standardRate)
{
    return ceilToInt(seconds * float(rate));
}

/// Calls `recipe(t)` exactly once for each of `count` samples, in order, so it may keep state.
std::vector<float> render(int count, int rate, auto&& recipe)
{
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = recipe(float(i) / float(rate));
    return samples;
}

/// A mono clip of `count` samples of `recipe(t)`, each clamped to ±1.
Shared<AudioClip> clipOfSamples(std::string name, int count, int rate, auto&& recipe)
{
    const auto clamped = [&](float t) { return clamp(float(recipe(t)), -1, 1); };
    return AudioClip::create(std::move(name), render(count, rate, clamped), rate);
}

/// The same by its length, at the standard rate.
Shared<AudioClip> clip(std::string name, float seconds, auto&& recipe)
{
    return clipOfSamples(std::move(name), sampleCount(seconds), standardRate, recipe);
}

/// Scales rendered samples so that the highest is `peak`. Silence stays silent.
void normalise(std::span<float> samples, float peak);

/// When a clip is made, at the latest.
enum class Warm {
    /// By `warmUp`. Right for the short sounds that any scene may play.
    WithFirstScene,
    /// When first asked for. Right for music and for one chapter's sounds: their owner asks in its
    /// `onCreate`, while the scene loads. 16 ms buy about ten seconds of a simple recipe.
    OnRequest,
};

/// A clip that is made once and kept for the life of the process.
class LazyClip {
public:
    explicit LazyClip(std::function<Shared<AudioClip>()> make, Warm warm = Warm::WithFirstScene);
    /// A mono clip whose samples `makeAside` may make on another thread. The clip itself is made
    /// where it is first asked for.
    LazyClip(std::string name, int rate, std::function<std::vector<float>()> samples, Warm warm);
    LazyClip(const LazyClip&) = delete;
    LazyClip& operator=(const LazyClip&) = delete;
    ~LazyClip();

    const Shared<AudioClip>& operator()();

    /// Starts making the samples on another thread, so that asking for the clip later only waits
    /// for what is left. Only a clip made from samples has any to make; the others ignore it.
    void makeAside();

private:
    std::function<Shared<AudioClip>()> make_;
    std::function<std::vector<float>()> samples_;
    std::future<std::vector<float>> aside_;
    Shared<AudioClip> clip_;
};

/// Makes every clip that is `Warm::WithFirstScene`, so that none costs a frame of play.
void warmUp();

/// Every clip that a `LazyClip` of the process makes, whatever its warmth: made now if need be.
std::vector<Shared<AudioClip>> everyClip();

}  // namespace synth
