/*
 * Composes two seamless music loops in code, each built once and then handed out. The combat loop
 * lays drums and a distorted riff on one grid of steps in a shared LoopBuffer, which sums them and
 * scales the result at the end. The calm loop is a slow drone with a little noise.
 */
#include "feedback/sound/music_forge.h"

#include "feedback/sound/loop_buffer.h"

#include <array>

using namespace synth;

namespace {

constexpr float stepLength = 0.2f;
constexpr float E = 82.41f, G = 98, A = 110, Bb = 116.54f, C = 130.81f, rest = 0;
constexpr std::array riff{E, E, E, G, E, E, A, G,  E, E, E, Bb, A, G, E, rest,
                          E, E, E, G, E, E, C, Bb, A, A, G, G,  E, E, E, rest};

void addDrums(LoopBuffer& loop)
{
    // Just under the loop's 6.4 s, because summed float steps can land slightly below 6.4. A beat
    // added there would wrap round and double the first one.
    constexpr float lastBeat = 6.39f;
    for (float at = 0; at < lastBeat; at += stepLength) {
        loop.add(at, 5292, [phase = 0.0f](float t) mutable {
            // The phase is summed sample by sample, so the pitch truly glides, from 120 Hz to 48
            // Hz at the kick's end.
            phase += tau * std::max(45.0f, 120 - 600 * t) / standardRate;
            return 0.9f * decay(22, t) * std::sin(phase);
        });
    }
    for (int snare = 0; snare < 8; ++snare) {
        const float at = 0.4f + 0.8f * float(snare);
        // Seeded by position: each hit has noise of its own, yet every build of the loop is the
        // same.
        Random noise(loop.indexAt(at));
        loop.add(at, 6174, [&](float t) {
            return 0.3f * decay(45, t) * sine(195, t) + 0.55f * decay(28, t) * noise.signedValue();
        });
    }
    for (float at = 0; at < lastBeat; at += stepLength / 2) {
        // The 7 keeps this seed apart from that of a snare on the same sample, as at 0.4 s.
        Random noise(loop.indexAt(at) + 7);
        loop.add(at, 1323, [&](float t) { return 0.16f * decay(110, t) * noise.signedValue(); });
    }
}

void addRiff(LoopBuffer& loop)
{
    for (int step = 0; step < countOf(riff); ++step) {
        const float hz = riff[step];
        if (hz == rest)
            continue;
        // Steps 0 and 6 of each eight ring longer, 0.19 s against 0.13 s. Both fit within the 0.2
        // s step, so notes never overlap.
        const bool accent = step % 8 == 0 || step % 8 == 6;
        loop.add(stepLength * float(step), accent ? 8379 : 5733, [&](float t) {
            const float chord = squareWave(hz, t) + 0.5f * squareWave(1.006f * hz, t) +
                                0.7f * squareWave(1.4983f * hz, t);
            // The three squares sum to ±2.2, ±1.2, ±0.8 or ±0.2. Driven by 2.2, all but the last
            // clip to ±1, and that one gives ±0.44.
            return 0.4f * decay(accent ? 14 : 26, t) * clamp(2.2f * chord, -1, 1);
        });
    }
}

Shared<AudioClip> makeCombat()
{
    // 32 riff steps of 0.2 s make 6.4 s, which is 282,240 samples at 44,100 a second. A change to
    // the riff's length or the step must change this too.
    LoopBuffer loop(282'240, standardRate);
    addDrums(loop);
    addRiff(loop);
    return loop.finish("music_combat", 0.85f);
}

Shared<AudioClip> makeCalm()
{
    // Over 8 s the tones run 440, 660 and 1320 whole cycles and the swell exactly one, so the end
    // meets the start. A new frequency must also fit whole cycles into 8 s.
    LoopBuffer loop(8 * standardRate, standardRate);
    Random noise(666);
    loop.addThroughout([&](float t) {
        const float drone =
            sine(55, t) + 0.6f * std::sin(tau * 82.5f * t + 0.7f) + 0.12f * sine(165, t);
        return (0.75f + 0.25f * sine(0.125f, t)) * 0.22f * drone + 0.015f * noise.signedValue();
    });
    return loop.finish("music_calm", 0.6f);
}

LazyClip calm(makeCalm, Warm::OnRequest);
LazyClip combat(makeCombat, Warm::OnRequest);

}  // namespace

Shared<AudioClip> MusicForge::Calm()
{
    return calm();
}

Shared<AudioClip> MusicForge::Combat()
{
    return combat();
}
