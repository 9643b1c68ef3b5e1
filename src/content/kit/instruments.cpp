/*
 * Synthesises instruments, each as a function from a pitch in hertz and a length in seconds to a
 * finished sound. They layer tones and noise, then shape the sum with drive, filters and fades.
 * The order matters: layers that are mixed before the drive distort together, and filters after it
 * tame the overtones it adds. Most of the drums leave both arguments unused, yet keep the same
 * signature as the pitched instruments.
 */
#include "content/kit/instruments.h"

namespace music {

using namespace sfx;

namespace {

/// Two saws a few cents apart, which beat against each other like a section of players.
Sound sawPair(Tone note, float detune)
{
    // Read before `hz` is overwritten; only the start of a glide is used. At 440 Hz a detune of
    // 0.003 gives 438.68 and 441.32, which beat 2.64 times a second.
    const float hz = note.hz.from;
    note.wave = Wave::Saw;
    note.hz = hz * (1 - detune);
    Sound sound = tone(note);
    note.hz = hz * (1 + detune);
    // A slightly different vibrato rate keeps the two voices from wavering in step.
    note.vibratoHz *= 1.13f;
    return sound.add(tone(note), 0.7f);
}

Sound cymbal(float seconds, float lowestHz)
{
    // The metallic part is driven before it is mixed in, so the hiss stays undistorted.
    return mix({{hiss({.pass = Pass::High, .hz = lowestHz, .seconds = seconds})},
                {clang(lowestHz * 0.43f, seconds * 0.6f).drive(6), 0.12f}})
        .filter(Pass::Low, 12000)
        .normalise();
}

}  // namespace

Sound kickDrum(float, float)
{
    // A fast drop in pitch makes the thump, and a very short burst of noise the click of the
    // beater.
    return mix({{tone({.hz = {190, 52, 0.045f}, .seconds = 0.24f, .fall = 4.5f})},
                {hiss({.hz = 3200, .seconds = 0.018f}), 0.45f}})
        .drive(1.8f);
}

Sound snareDrum(float, float)
{
    return mix({{tone({.hz = {290, 185, 0.02f}, .seconds = 0.14f}), 0.8f},
                {hiss({.hz = {3600, 2200}, .q = 0.45f, .seconds = 0.26f})}})
        .drive(2.2f)
        .room(0.5f, 0.3f)
        .normalise();
}

Sound closedHat(float, float)
{
    return cymbal(0.07f, 7000);
}

Sound openHat(float, float)
{
    return cymbal(0.4f, 6000);
}

Sound crashCymbal(float, float)
{
    return cymbal(2.0f, 3600);
}

Sound anvil(float, float)
{
    return clang(830, 0.5f)
        .add(hiss({.hz = 4000, .seconds = 0.03f}), 0.7f)
        .room(0.8f, 0.3f)
        .normalise();
}

Sound tomDrum(float hz, float)
{
    // The layers scale with the pitch: at 100 Hz the tone falls from 160 to 100, with an overtone
    // at 230 and noise around 900.
    return mix({{tone({.hz = {1.6f * hz, hz, 0.04f}, .seconds = 0.4f})},
                {tone({.hz = 2.3f * hz, .seconds = 0.14f}), 0.35f},
                {hiss({.hz = 9 * hz, .seconds = 0.05f}), 0.5f}})
        .drive(1.5f);
}

Sound growlBass(float hz, float seconds)
{
    const Sound string = tone({.wave = Wave::Saw, .hz = hz, .seconds = seconds, .fall = 0.9f});
    return swept(string, Pass::Low, {1800, 420, 0.14f}, 1.6f)
        .add(tone({.hz = hz, .seconds = seconds, .attack = 0.004f, .fall = 0.5f}), -0.5f)
        .drive(2)
        .fade(0.002f, 0.015f);
}

Sound powerGuitar(float hz, float seconds)
{
    constexpr float longestMute = 0.16f;
    const bool muted = seconds < longestMute;
    Sound strings = hiss({.hz = 2200, .seconds = 0.015f});
    // Root, tempered fifth and an octave a little sharp: over 110 Hz it sounds at 220.66 and beats
    // slowly against the root's second harmonic.
    for (const float interval : {1.0f, 1.4983f, 2.006f})
        strings.add(tone({.wave = Wave::Saw,
                          .hz = hz * interval,
                          .seconds = seconds,
                          .fall = muted ? 3.5f : 1.5f}));
    if (muted)
        strings = swept(std::move(strings), Pass::Low, {2600, 450}, 0.8f);
    // The amplifier, then its cabinet.
    return strings.filter(Pass::High, 170)
        .drive(muted ? 9.0f : 16.0f)
        .filter(Pass::Low, 3600, 1.2f)
        .filter(Pass::Low, 5200)
        .filter(Pass::High, 95)
        .fade(0.002f, 0.02f)
        .normalise();
}

Sound sawLead(float hz, float seconds)
{
    // Short notes stay steady, as they end before a vibrato could be heard as one.
    const float vibrato = seconds > 0.3f ? 0.009f : 0;
    return sawPair({.hz = hz,
                    .seconds = seconds + 0.03f,
                    .attack = 0.006f,
                    .fall = 0.7f,
                    .vibrato = vibrato},
                   0.003f)
        .drive(2)
        .filter(Pass::Low, 3800, 1.1f)
        .fade(0.002f, 0.05f)
        .normalise();
}

Sound reedLead(float hz, float seconds)
{
    // Slides up into the note from 4 percent below, 422.4 Hz for 440.
    return tone({.wave = Wave::Square,
                 .hz = {0.96f * hz, hz, 0.05f},
                 .seconds = seconds + 0.04f,
                 .attack = 0.025f,
                 .fall = 0.6f,
                 .vibrato = 0.008f})
        .filter(Pass::Low, 1900, 1.8f)
        .fade(0, 0.07f)
        .normalise();
}

Sound pluckedString(float hz, float seconds)
{
    const Sound string = sawPair({.hz = hz, .seconds = seconds + 0.25f, .fall = 4.5f}, 0.002f);
    // The filter closes to 1.5 times the pitch, below the second harmonic, so the tone darkens
    // towards its fundamental as it rings.
    return swept(string, Pass::Low, {5000, 1.5f * hz, 0.22f}, 1.5f).normalise();
}

Sound bell(float hz, float)
{
    return chime(hz, 2.2f);
}

Sound choirPad(float hz, float seconds)
{
    // Added to the length and used for both attack and fade, so a chord swells while the last one
    // dies away: a 2 second note lasts 2.4.
    constexpr float overlap = 0.4f;
    Sound singers = sawPair({.hz = hz,
                             .seconds = seconds + overlap,
                             .attack = overlap,
                             .fall = 0.2f,
                             .vibrato = 0.003f},
                            0.004f);
    return singers.filter(Pass::Low, vowel::a.first + 200, 2).fade(0, overlap).normalise();
}

}  // namespace music
