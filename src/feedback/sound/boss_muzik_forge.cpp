/*
 * Composes two looping boss themes from sine and square waves, noise and filters. A band is a loop
 * buffer with instruments that add themselves at a start time; each theme layers its bed,
 * percussion and tonal parts into one band and then takes the result out. Sustained tones are
 * tuned to whole cycles of the loop, so that they meet themselves at the seam. Lazy clips at the
 * end hold the themes until they are asked for.
 */
#include "feedback/sound/boss_muzik_forge.h"

#include "feedback/sound/loop_buffer.h"

#include <array>

using namespace synth;

namespace {

constexpr int rate = 32'000;

/// The nearest frequency that fits a whole number of cycles into the loop.
float Kilit(float hz, float loopLength)
{
    // For example, 41.2 Hz over the eye's loop of 16.36 s is 674.18 cycles; it becomes 674 cycles,
    // or 41.19 Hz. At least one cycle is kept, so a very slow tone does not become 0 Hz.
    return float(std::max(1, roundToInt(hz * loopLength))) / loopLength;
}

/// Fades in over the first 1/`steepness` of a bar and out over the last.
float barEnvelope(float bars, float steepness)
{
    return clamp01(steepness * fraction(bars)) * clamp01(steepness * (1 - fraction(bars)));
}

/// A loop and the instruments that play into it.
struct Band : LoopBuffer {
    explicit Band(int count) : LoopBuffer(count, rate) {}

    void Davul(float start, float high, float low, float length, float fall, float level)
    {
        add(start, indexAt(length), [&, phase = 0.0f](float t) mutable {
            // The phase is summed sample by sample because the pitch moves; multiplying the
            // current pitch by the time would bend it too far. The sweep reaches `low` after a
            // third of the length.
            phase += tau * lerp(high, low, 3 * t / length) / rate;
            return level * decay(fall, t) * std::sin(phase);
        });
    }

    void Metal(float start, float hz, float length, float level, int seed)
    {
        Random detune(seed);
        float order = 0;
        // The ratios are not whole numbers, which makes the sound clang instead of ringing as one
        // note. Each higher partial is quieter and dies away sooner, and the seed fixes the
        // detuning of each hit.
        for (const float ratio : {1.0f, 2.41f, 3.83f, 5.17f, 6.72f, 8.93f}) {
            const float detuned = hz * ratio * (1 + 0.06f * (detune.value() - 0.5f));
            partial(start, detuned, length, 3.5f * order + 5, level / (order + 1.4f));
            ++order;
        }
    }

    void Can(float start, float hz, float length, float level)
    {
        float order = 0;
        for (const float ratio : {0.5f, 1.0f, 1.19f, 1.56f, 2.0f, 2.66f, 3.01f, 4.07f}) {
            partial(start, hz * ratio, length, 0.75f * order + 0.8f, level / (order + 1));
            ++order;
        }
    }

    void Gurultu(float start, float length, float fall, float level, int seed)
    {
        Random noise(seed);
        OnePole lowPass{0.25f};
        add(start, indexAt(length),
            [&](float t) { return level * decay(fall, t) * lowPass(noise.signedValue()); });
    }

    void Akor(float start, float root, float length, float level, float fall, float drive)
    {
        add(start, indexAt(length), [&](float t) {
            // The root, a tempered fifth above it, a slightly sharp copy that beats against the
            // root, and the octave below. The sum is driven into the clamp below for distortion,
            // after an attack of 1/120 s that avoids a click.
            const float chord = squareWave(root, t) + 0.75f * squareWave(1.4983f * root, t) +
                                0.55f * squareWave(1.008f * root, t) +
                                0.4f * squareWave(0.5f * root, t);
            return level * decay(fall, t) * clamp01(120 * t) * clamp(drive * chord, -1, 1);
        });
    }

    void partial(float start, float hz, float length, float fall, float level)
    {
        add(start, indexAt(length), [&](float t) { return level * decay(fall, t) * sine(hz, t); });
    }
};

namespace eye {

constexpr float bar = 2.7272727f;

float tuned(float hz)
{
    return Kilit(hz, 6 * bar);
}

void addBed(Band& band)
{
    const float e1 = tuned(41.2f), e2 = tuned(82.41f), e3 = tuned(164.81f), bFlat3 = tuned(233.08f);
    const float swell = tuned(11.0f / 60), tremolo = tuned(4.5f);
    band.addThroughout([&](float t) {
        return (0.7f + 0.3f * sine(swell, t)) * 0.2f *
               (sine(e1, t) + 0.28f * sine(2 * e1, t) + 0.16f * sine(e2, t));
    });
    band.addThroughout([&](float t) {
        // The pad rests in bars 0 and 3 and plays in the two bars after each.
        if (floorToInt(t / bar) % 3 == 0)
            return 0.0f;
        // The last tone is detuned and does not close over the loop, but the bar envelope is zero
        // at each bar line and hides that.
        const float pad = sine(e3, t) + 0.9f * sine(bFlat3, t) + 0.18f * sine(2 * e3, t) +
                          0.4f * sine(1.003f * bFlat3, t);
        return (0.85f + 0.15f * sine(tremolo, t)) * 0.075f * barEnvelope(t / bar, 4) * pad;
    });
}

void addPercussion(Band& band)
{
    for (int b = 0; b < 6; ++b) {
        const float start = bar * float(b);
        band.Davul(start, 110, 42, 0.45f, 9, 0.95f);
        band.Davul(start + bar / 2 - 0.11f, 95, 45, 0.18f, 20, 0.35f);
        band.Davul(start + bar / 2, 110, 42, 0.45f, 9, 0.85f);
        if (b % 2 == 1)
            band.Metal(start + 0.75f * bar, 210, 1.1f, 0.3f, 900 + b);
        band.Gurultu(start + bar - 0.45f, 0.45f, 5, 0.11f, 400 + b);
    }
    band.Can(0, 61.7f, 3.2f, 0.3f);
    band.Can(3 * bar, 61.7f, 3.2f, 0.24f);
}

void addChords(Band& band)
{
    // Dividing the tuned pitch keeps this root exactly two octaves below the B flat of the pad.
    const float e = tuned(82.41f), bFlat = tuned(233.08f) / 4, g = tuned(196) / 2,
                b = tuned(246.94f) / 2;
    // Two roots to a bar for six bars. Each chord lasts 0.35 s longer than its half bar, so it
    // rings into the next one.
    const std::array roots{e, e, bFlat, e, e, g, b, e, e, bFlat, g, e};
    for (int j = 0; j < countOf(roots); ++j) {
        const bool accent = j % 4 == 0;
        band.Akor(bar / 2 * float(j), roots[j], 1.7136364f, accent ? 0.3f : 0.24f,
                  accent ? 1.9f : 2.6f, 2.4f);
    }
    // From the third bar on, short chords on three eighths out of four; the fourth is a rest.
    for (int eighth = 2 * 8; eighth < 6 * 8; ++eighth) {
        if (eighth % 4 != 3)
            band.Akor(bar / 8 * float(eighth), e, 0.16f, 0.16f, 22, 2.8f);
    }
}

/// Pure, so that it may run on any thread.
std::vector<float> samples()
{
    // Six bars of 2.7272727 s at 32000 samples a second, cut to whole samples. A change of tempo
    // has to change this count too.
    Band band(523'636);
    addBed(band);
    addPercussion(band);
    addChords(band);
    return band.takeSamples(0.82f);
}

}  // namespace eye

namespace mutant {

constexpr float bar = 1.875f;
// Eight bars of 1.875 s are 15 s, or 480000 samples.
constexpr int loopSamples = 480'000;

float tuned(float hz)
{
    return Kilit(hz, 8 * bar);
}

void addBed(Band& band)
{
    Random random(4242);
    // Rendered ahead of its use, because the filter has to hear the end of the noise before it
    // filters the start.
    const std::vector<float> noise =
        render(loopSamples, rate, [&](float) { return random.signedValue(); });
    // The filter starts the loop in the state in which it will end it.
    OnePole lowPass{0.06f};
    for (const float sample : std::span(noise).last(3 * rate))
        lowPass(sample);

    const float breathing = tuned(4.0f / 15), d1 = tuned(36.71f);
    // `next` moves on by one for each sample of the band, so the noise must be as long as the
    // band; both take their length from `loopSamples`.
    band.addThroughout([&, next = noise.begin()](float t) mutable {
        // Four breaths to the loop, each of two bars. The negative half of the sine is cut to
        // zero, which leaves only the floor of 0.1 between breaths.
        const float breath = 0.45f * square(std::max(0.0f, sine(breathing, t))) + 0.1f;
        return breath * 0.55f * lowPass(*next++) +
               0.14f * (sine(d1, t) + 0.4f * sine(2.006f * d1, t));
    });
}

void addPercussion(Band& band)
{
    for (int b = 0; b < 8; ++b) {
        const float start = bar * float(b);
        for (const float beat : {start, start + bar / 2}) {
            band.Davul(beat, 78, 38, 0.22f, 16, 0.85f);
            band.Davul(beat + 0.15f, 66, 34, 0.2f, 19, 0.55f);
        }
        band.Metal(start + 0.375f * bar, 430, 0.5f, 0.16f, 100 + b);
        if (b % 2 == 1)
            band.Metal(start + 0.875f * bar, 610, 0.4f, 0.12f, 200 + b);
    }
}

void addBass(Band& band)
{
    constexpr std::string_view pattern = "x.x.xx.xx.x.x.xx";
    for (int step = 0; step < 8 * 16; ++step) {
        if (pattern[step % 16] != 'x')
            continue;
        // The higher note comes in from the fifth bar. Steps 5 and 13 of a bar both match, but the
        // pattern rests on 13, so it sounds once a bar.
        const float hz = tuned(step >= 4 * 16 && step % 8 == 5 ? 103.83f : 73.42f);
        // 3200 samples are 0.1 s, a little less than the 0.117 s of a sixteenth, so the notes stay
        // apart.
        band.add(bar / 16 * float(step), 3200, [&](float t) {
            // A saw an octave below the note; the shift by one half makes it start at zero.
            const float saw = 2 * fraction(0.5f * hz * t + 0.5f) - 1;
            return 0.3f * decay(30, t) * clamp01(400 * t) *
                   clamp(2 * (squareWave(hz, t) + 0.6f * saw), -1, 1);
        });
    }
}

void addMelody(Band& band)
{
    const float d5 = tuned(587.33f), dSharp5 = tuned(622.25f), c6 = tuned(1046.5f),
                tremolo = tuned(7);
    band.addThroughout([&](float t) {
        if (t < 2 * bar || t >= 6 * bar)
            return 0.0f;
        return (0.7f + 0.3f * sine(tremolo, t)) * 0.045f * barEnvelope(t / bar, 3) *
               (sine(d5, t) + 0.85f * sine(dSharp5, t));
    });
    const std::array arpeggio{tuned(293.66f), tuned(415.3f), d5, tuned(415.3f)};
    // The arpeggio fills the last four bars, and so overlaps the pad for two of them.
    for (int eighth = 4 * 8; eighth < 8 * 8; ++eighth)
        band.partial(bar / 8 * float(eighth), arpeggio[eighth % 4], 0.14f, 16, 0.07f);
    for (const float start : {6.9f, 14.25f}) {
        // 17600 samples are 0.55 s, the time at which the closing fade reaches zero. The second
        // note ends at 14.8 s, before the loop does.
        band.add(start, 17'600, [&](float t) {
            return 0.1f * clamp01(60 * t) * clamp01(12 * (0.55f - t)) * sine(c6, t);
        });
    }
}

Shared<AudioClip> make()
{
    Band band(loopSamples);
    addBed(band);
    addPercussion(band);
    addBass(band);
    addMelody(band);
    return band.finish("boss_mutant", 0.8f);
}

}  // namespace mutant

// This theme is given as a function that returns bare samples, so that the work can be done on
// another thread. The mutant's function builds its clip itself.
LazyClip eyeTheme("boss_infernal_goz", rate, eye::samples, Warm::OnRequest);
LazyClip mutantTheme(mutant::make, Warm::OnRequest);

}  // namespace

Shared<AudioClip> BossMuzikForge::InfernalGoz()
{
    return eyeTheme();
}

void BossMuzikForge::InfernalGozAside()
{
    eyeTheme.makeAside();
}

Shared<AudioClip> BossMuzikForge::Mutant()
{
    return mutantTheme();
}
