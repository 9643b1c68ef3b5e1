/*
 * Builds sound effects as vectors of mono samples held in `Sound`. Generators such as `tone`,
 * `hiss` and `cry` fill a sound from an oscillator or noise, `mix` and `Sound::add` sum layers,
 * and the member functions treat samples in place and return the sound so that calls chain. Moving
 * pitches and filter frequencies are worked out once a control block, while oscillators, noise and
 * filters step sample by sample and must therefore meet the samples in order. Treatments that
 * change the peak, such as filtering or fading, come before the last `normalise`.
 */
#include "content/kit/sound.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

namespace sfx {
namespace {

/// Sweeps are followed in blocks of this many samples: too short to hear, and far cheaper.
constexpr size_t controlBlock = 16;
/// Every layer ends on a ramp this long, so that none ends on a click.
constexpr float releaseSeconds = 0.006f;

// Rounds to the nearest sample, so 0.006 s gives 192. The time must not be negative, since the
// result is unsigned.
size_t samplesIn(float seconds)
{
    return size_t(std::lround(seconds * sampleRate));
}

/// Calls `retune(t)` at the start of every block and replaces each sample by `next(sample)`.
void process(Sound& sound, auto retune, auto next)
{
    // A block lasts 0.5 ms. `retune` runs before the first sample is treated, so `next` can rely
    // on whatever it sets.
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        if (i % controlBlock == 0)
            retune(float(i) / sampleRate);
        sound.samples[i] = next(sound.samples[i]);
    }
}

float valueAt(const Sweep& sweep, float t, float soundSeconds)
{
    // Equal times multiply the value by equal factors: from 200 to 50, a progress of 0.5 gives 200
    // * 0.25^0.5 = 100. Both ends must be above zero for the ratio and its power to make sense.
    const float progress = synth::ramp(t, sweep.seconds > 0 ? sweep.seconds : soundSeconds);
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

void shapeLevel(Sound& sound, float attack, float fall)
{
    const size_t start = std::min(samplesIn(attack), sound.samples.size());
    // The factor per sample that brings the level down by `fall` nepers between the attack and the
    // end; 6 leaves about 0.0025, and 0 holds it level. The 1 added keeps the divisor above zero
    // when the attack fills the whole sound.
    const float ratio = std::exp(-fall / float(sound.samples.size() - start + 1));
    float level = 1;
    for (float& sample : std::span(sound.samples).subspan(start)) {
        sample *= level;
        level *= ratio;
    }
    sound.fade(attack, releaseSeconds);
}

/// Xorshift noise in -1..1. Seeded from a layer's own numbers, so that layers differ from each
/// other and yet a recipe always sounds the same.
class WhiteNoise {
public:
    // The lowest bit is forced on because xorshift can never leave a state of zero.
    explicit WhiteNoise(float seed) : state(std::bit_cast<uint32_t>(seed) * 2654435761u | 1) {}

    float operator()()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(int32_t(state)) * 0x1p-31f;
    }

private:
    uint32_t state;
};

/// Chops steady noise into crackles of random strength, about `perSecond` of them.
void granulate(Sound& sound, float perSecond, WhiteNoise& random)
{
    constexpr float grainDecay = 0.985f;
    constexpr float floor = 1e-4f;
    float level = 1;
    for (float& sample : sound.samples) {
        // The absolute noise is spread evenly over 0..1, so this is the chance of a new crackle at
        // each sample: 320 a second gives 0.01. Between crackles the level halves about every 46
        // samples and stops at `floor`.
        if (std::abs(random()) < perSecond / sampleRate)
            level = 0.3f + 0.7f * std::abs(random());
        level = std::max(level * grainDecay, floor);
        sample *= level;
    }
}

struct Partial {
    float ratio;
    float gain;
    float life;  ///< As a fraction of the sound's length.
};

Sound partials(float hz, float seconds, std::initializer_list<Partial> series)
{
    Sound sound;
    for (const Partial& partial : series) {
        // Partials from 14400 Hz up are left out, clear of the 16000 Hz limit where they would
        // fold back as false tones. With `hz` at 3000, a ratio of 5.12 gives 15360 and is dropped,
        // while 3.41 gives 10230 and stays.
        if (hz * partial.ratio < 0.45f * sampleRate)
            sound.add(tone({.hz = hz * partial.ratio, .seconds = seconds * partial.life}),
                      partial.gain);
    }
    return sound.normalise();
}

/// Echoes of `dry` every so many samples, each duller, falling 50 dB in `seconds`: one comb for
/// each delay. The combs run side by side, each adding to every sample in the order given.
template <std::size_t combCount>
void addCombs(std::span<float> out, std::span<const float> dry,
              const std::array<size_t, combCount>& delays, float seconds)
{
    struct Comb {
        std::vector<float> line;
        float feedback;
        synth::OnePole walls{0.55f};
        size_t tap = 0;
    };
    std::array<Comb, combCount> combs;
    for (std::size_t c = 0; c < combCount; ++c) {
        combs[c].line.resize(delays[c]);
        // The loss for one trip round the line, so that all the trips made in `seconds` multiply
        // to e^-6. A delay of 887 over 0.6 s gives about 0.76.
        combs[c].feedback = std::exp(-struck * float(delays[c]) / (seconds * sampleRate));
    }
    for (size_t i = 0; i < out.size(); ++i) {
        for (Comb& comb : combs) {
            // The slot holds what was written one full delay ago. It must be heard before it is
            // overwritten, and `dry` must be at least as long as `out`.
            float& held = comb.line[comb.tap];
            out[i] += held;
            held = dry[i] + comb.walls(held) * comb.feedback;
            comb.tap = comb.tap + 1 == comb.line.size() ? 0 : comb.tap + 1;
        }
    }
}

/// An all-pass that smears each echo into many.
void diffuse(std::span<float> samples, size_t delay)
{
    constexpr float gain = 0.6f;
    std::vector<float> line(delay);
    size_t tap = 0;
    for (float& sample : samples) {
        // A lone sample of 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two.
        // The gain must stay below 1 for these repeats to die away.
        const float fed = sample + gain * line[tap];
        sample = line[tap] - gain * fed;
        line[tap] = fed;
        tap = tap + 1 == delay ? 0 : tap + 1;
    }
}

float pitchOf(const Cry& cry, float progress)
{
    constexpr float peakAt = 1.0f / 3;
    if (progress < peakAt)
        return cry.hz * lerp(1.0f, cry.peak, synth::arch(progress, 2 * peakAt));
    // Squaring makes the pitch leave its peak gently and drop faster later. With the default cry,
    // a progress of 2/3 gives 0.5, squared 0.25, so the multiple is 1.2 - 0.5 * 0.25 = 1.075.
    const float falling = (progress - peakAt) / (1 - peakAt);
    return cry.hz * lerp(cry.peak, cry.end, falling * falling);
}

/// The sound of the throat alone, before the mouth shapes it.
Sound throat(const Cry& cry)
{
    Sound sound(cry.seconds);
    WhiteNoise noise(cry.hz + cry.seconds);
    synth::Oscillator folds(Wave::Saw, sampleRate);
    // A rattle at less than half the pitch is what makes a voice a growl.
    synth::Oscillator rattle(Wave::Triangle, sampleRate);
    // Steps once a block, not once a sample, so changing `controlBlock` also changes how fast the
    // pitch wanders.
    synth::OnePole jitter{0.06f};
    float hz = cry.hz;
    process(
        sound,
        [&](float t) {
            hz = pitchOf(cry, t / cry.seconds) * (1 + 0.45f * cry.rasp * jitter(noise()));
        },
        [&](float) {
            const float buzz = lerp(folds(hz), noise(), cry.breath);
            return buzz * (1 + cry.rasp * rattle(0.37f * hz));
        });
    return sound;
}

}  // namespace

Sound::Sound(float seconds) : samples(samplesIn(seconds)) {}

Sound& Sound::add(const Sound& other, float gain, float at)
{
    // Any gap between the old end and `start` is filled with silence. `other` must be a different
    // sound, because the resize would change its length too.
    const size_t start = samplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::normalise(float peak)
{
    synth::normalise(samples, peak);
    return *this;
}

Sound& Sound::drive(float amount)
{
    // Scaling the peak to `amount` first sets how far into the curve the sound is pushed, whatever
    // its level was. Dividing by the curve's value there brings that peak back to 1.
    normalise(amount);
    const float scale = 1 / synth::saturate(amount);
    for (float& sample : samples)
        sample = synth::saturate(sample) * scale;
    return *this;
}

Sound& Sound::filter(Pass pass, float hz, float q)
{
    synth::Filter filter(pass, sampleRate, hz, q);
    // The offset keeps the filter's state out of the slow subnormal range during silence.
    for (float& sample : samples)
        sample = filter(sample + 1e-12f);
    return *this;
}

Sound& Sound::tremolo(float hz, float depth)
{
    synth::Oscillator wobble(Wave::Triangle, sampleRate);
    for (float& sample : samples)
        sample *= 1 - depth * (0.5f + 0.5f * wobble(hz));
    return *this;
}

Sound& Sound::crush(float hz)
{
    // At 8000 Hz the hold is 4 samples, so sample 6 copies sample 4. The minimum of 1 prevents a
    // remainder by zero at very high rates.
    const size_t hold = std::max<size_t>(1, samplesIn(1 / hz));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = samples[i - i % hold];
    return *this;
}

Sound& Sound::room(float seconds, float wet)
{
    // The delays are primes, so echoes from different combs rarely land together: multiples of 887
    // and 1063 first meet after 942881 samples, about 29 s.
    constexpr std::array<size_t, 4> combDelays{887, 1063, 1259, 1453};
    // The room for the tail is added before `tail` is made, so that both have the same length, as
    // `addCombs` needs.
    samples.resize(samples.size() + samplesIn(0.6f * seconds));
    Sound tail(this->seconds());
    addCombs(tail.samples, samples, combDelays, seconds);
    diffuse(tail.samples, 181);
    diffuse(tail.samples, 59);
    return add(tail.filter(Pass::High, 160).fade(0, 0.4f * seconds), wet / 2);
}

Sound& Sound::fade(float in, float out)
{
    // Ramps are cut to the sound's length, and a ramp of no samples skips its loop and so its
    // division. The outermost sample of each ramp becomes exactly zero.
    const size_t rising = std::min(samplesIn(in), samples.size());
    for (size_t i = 0; i < rising; ++i)
        samples[i] *= float(i) / float(rising);
    const size_t falling = std::min(samplesIn(out), samples.size());
    for (size_t i = 0; i < falling; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(falling);
    return *this;
}

Sound& Sound::reverse()
{
    std::ranges::reverse(samples);
    return *this;
}

Sound& Sound::loop(float overlap)
{
    // At most half is folded, so the tail never overlaps the start it is blended into. One second
    // with an overlap of 0.25 s keeps 24000 of 32000 samples.
    const size_t count = std::min(samplesIn(overlap), samples.size() / 2);
    const size_t kept = samples.size() - count;
    for (size_t i = 0; i < count; ++i) {
        // Sine and cosine keep the summed power steady. At 0 the first sample is wholly
        // `samples[kept]`, the one that followed the new last sample, so the wrap is continuous.
        const float angle = pi / 2 * float(i) / float(count);
        samples[i] = samples[i] * std::sin(angle) + samples[kept + i] * std::cos(angle);
    }
    samples.resize(kept);
    return *this;
}

Sound mix(std::initializer_list<Layer> layers)
{
    Sound sound;
    for (const Layer& layer : layers)
        sound.add(layer.sound, layer.gain, layer.at);
    return sound;
}

Sound swept(Sound sound, Pass pass, Sweep hz, float q)
{
    synth::Filter filter(pass, sampleRate, hz.from, q);
    process(
        sound, [&](float t) { filter.tune(valueAt(hz, t, sound.seconds())); },
        [&](float sample) { return filter(sample); });
    return sound;
}

Sound tone(const Tone& tone)
{
    Sound sound(tone.seconds);
    synth::Oscillator oscillator(tone.wave, sampleRate);
    const size_t count = sound.samples.size();
    for (size_t start = 0; start < count; start += controlBlock) {
        const float t = float(start) / sampleRate;
        float hz = valueAt(tone.hz, t, tone.seconds);
        if (tone.vibrato > 0)
            hz *= 1 + tone.vibrato * synth::sine(tone.vibratoHz, t);
        float* out = sound.samples.data() + start;
        // The last block may be short: with 100 samples it starts at 96 and runs for 4.
        oscillator.run(int(std::min(controlBlock, count - start)), hz,
                       [&](float sample) { *out++ = sample; });
    }
    shapeLevel(sound, tone.attack, tone.fall);
    return sound;
}

Sound hiss(const Hiss& hiss)
{
    Sound sound(hiss.seconds);
    WhiteNoise noise(hiss.hz.from + hiss.seconds);
    // Passed by reference so that the generator itself advances; a copy would leave `granulate`
    // drawing the same numbers that made the hiss.
    std::ranges::generate(sound.samples, std::ref(noise));
    if (hiss.grains > 0)
        granulate(sound, hiss.grains, noise);
    sound = swept(std::move(sound), hiss.pass, hiss.hz, hiss.q);
    shapeLevel(sound, hiss.attack, hiss.fall);
    return sound.normalise();
}

Sound clang(float hz, float seconds)
{
    return partials(hz, seconds,
                    {{1, 1, 1},
                     {1.59f, 0.7f, 0.8f},
                     {2.32f, 0.8f, 0.6f},
                     {3.41f, 0.5f, 0.4f},
                     {5.12f, 0.4f, 0.25f}});
}

Sound chime(float hz, float seconds)
{
    return partials(hz, seconds,
                    {{1, 1, 1}, {2.005f, 0.4f, 0.6f}, {3.01f, 0.2f, 0.35f}, {5.4f, 0.12f, 0.12f}});
}

Sound cry(const Cry& cry)
{
    constexpr float thirdFormant = 2600;
    const Sound source = throat(cry);
    // The mouth's three formants swept through the throat, and its low end: each the filter of
    // `swept` or `Sound::filter` alone, run side by side, since each sample of each waits on the
    // one before it.
    const std::array<Sweep, 3> formants{Sweep(cry.from.first / cry.size, cry.to.first / cry.size),
                                        Sweep(cry.from.second / cry.size, cry.to.second / cry.size),
                                        Sweep(thirdFormant / cry.size, thirdFormant / cry.size)};
    std::array<synth::Filter, 3> mouth{synth::Filter(Pass::Band, sampleRate, formants[0].from, 5),
                                       synth::Filter(Pass::Band, sampleRate, formants[1].from, 7),
                                       synth::Filter(Pass::Band, sampleRate, formants[2].from, 6)};
    // Set between the pitch and its first overtone: 165 Hz for a voice at 110.
    synth::Filter chest(Pass::Low, sampleRate, 1.5f * cry.hz);
    const size_t count = source.samples.size();
    std::array<Sound, 4> layers;
    for (Sound& layer : layers)
        layer.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Same rhythm as `process`: the formants are retuned before the first sample of a block is
        // filtered.
        if (i % controlBlock == 0) {
            const float t = float(i) / sampleRate;
            for (size_t f = 0; f < mouth.size(); ++f)
                mouth[f].tune(valueAt(formants[f], t, source.seconds()));
        }
        const float sample = source.samples[i];
        for (size_t f = 0; f < mouth.size(); ++f)
            layers[f].samples[i] = mouth[f](sample);
        layers[3].samples[i] = chest(sample + 1e-12f);
    }
    Sound sound = mix({{layers[0]}, {layers[1], 0.9f}, {layers[2], 0.5f}, {layers[3], 0.15f}});
    // The fade follows the drive because saturation would flatten its ramps, and the peak is
    // restored last because the fade may have lowered it.
    return sound.drive(1 + 2 * cry.rasp).fade(cry.attack, 0.55f * cry.seconds).normalise();
}

}  // namespace sfx
