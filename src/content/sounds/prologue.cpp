/*
 * Synthesises the prologue's cues: machine noises, an explosion, a glitch, horror hits, hell's
 * drone and the hero's spoken lines. Each builder lays tones, noise and foley over one another,
 * giving a layer its gain and then its start time in seconds, and shapes the result with filters,
 * drive or echo. registerPrologue ties the builders to resource names; the spoken ones go through
 * line, which gives them a set length.
 */
#include "content/kit/speech.h"
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

Sound steady(Wave wave, float hz, float seconds)
{
    return tone({.wave = wave, .hz = hz, .seconds = seconds, .attack = 0.004f, .fall = held});
}

Sound warning()
{
    return mix({{steady(Wave::Square, 880, 0.09f)},
                {steady(Wave::Square, 622, 0.13f), 1, 0.1f},
                {latch(2000), 0.5f}})
        .filter(Pass::Band, 1300, 1.2f)
        .room(0.4f, 0.25f);
}

Sound lever()
{
    return mix({{latch(900), 0.6f},
                {scrape({700, 1300}, 0.22f), 0.5f, 0.02f},
                {clang(340, 0.5f), 0.7f, 0.23f},
                {thump(70, 0.25f), 1, 0.23f},
                {arc(100, 0.25f), 0.25f, 0.25f}})
        .room(0.6f, 0.25f);
}

Sound machineWhine()
{
    // 1.25 less the 0.25 given to loop is one second, which holds whole cycles of both the 3 Hz
    // beat between the saws, 223 − 220, and the 16 Hz tremolo.
    constexpr float seconds = 1.25f;
    return mix({{steady(Wave::Saw, 220, seconds)
                     .add(steady(Wave::Saw, 223, seconds))
                     .filter(Pass::Band, 1100, 1.5f)},
                {steady(Wave::Triangle, 1320, seconds).tremolo(16, 0.6f), 0.3f},
                {steady(Wave::Triangle, 55, seconds), 0.5f},
                {hiss({.hz = 4000, .seconds = seconds, .fall = held, .grains = 30}), 0.3f}})
        .loop(0.25f);
}

Sound explosion()
{
    return mix({{crack(1200)},
                {blast(6000, 1.6f)},
                {thump(36, 1.2f), 0.7f},
                {crunch(1100, 1.5f), 0.2f, 0.15f}})
        .drive(5)
        .room(1.4f, 0.3f);
}

Sound glitch()
{
    // The pieces follow one another instead of sounding together: the arc ends at 0.12 s, the beep
    // runs from 0.1 to 0.14, the blast starts at 0.16 and the rising arc at 0.23.
    return mix({{arc({900, 140}, 0.12f)},
                {steady(Wave::Square, 1900, 0.04f), 0.4f, 0.1f},
                {blast(8000, 0.1f), 0.8f, 0.16f},
                {arc({200, 1500}, 0.16f), 1, 0.23f}})
        .crush(3500)
        .tremolo(31, 0.9f)
        .fade(0, 0.01f);
}

/// A cluster of semitones and tritones, struck at once.
Sound stinger()
{
    Sound strings;
    // The vibrato rate comes from the note number, about 4.2 Hz for 38 and 8.3 Hz for 75, so the
    // strings waver out of step with one another.
    for (const float note : {38.0f, 50.0f, 56.0f, 63.0f, 74.0f, 75.0f})
        strings.add(tone({.wave = Wave::Saw,
                          .hz = synth::noteHz(note),
                          .seconds = 1.8f,
                          .fall = 4.5f,
                          .vibrato = 0.006f,
                          .vibratoHz = note / 9}));
    return mix({{swept(strings, Pass::Low, {6000, 600}, 1).drive(2)},
                {thump(42, 0.9f), 0.8f},
                {clang(590, 1.2f), 0.3f}})
        .room(1.4f, 0.3f);
}

Sound apparition()
{
    // The room goes on before the reverse, so the echo becomes a swell that leads up to the
    // strike; in the other order it would trail after it.
    return mix({{clang(310, 0.45f).room(0.4f, 0.8f).reverse().normalise(), 0.6f},
                {thump(50, 0.5f), 0.8f, 0.68f},
                {cry({.hz = 62, .seconds = 0.9f, .size = 1.7f, .rasp = 0.9f}), 0.8f, 0.6f}})
        .room(1, 0.3f);
}

/// Hell's hum. It is played well below its pitch, which puts its root under what a phone can
/// sound, so the same two notes also ring two octaves up, where a small speaker carries them.
Sound hellDrone()
{
    // The upper saws are four times the lower ones, 164 = 4 × 41 and 232 = 4 × 58, so a change of
    // pitch has to be made in both pairs.
    constexpr float seconds = 4.5f;
    return mix({{steady(Wave::Saw, 41, seconds)
                     .add(steady(Wave::Saw, 58, seconds))
                     .filter(Pass::Low, 300, 2)},
                {steady(Wave::Saw, 164, seconds)
                     .add(steady(Wave::Saw, 232, seconds))
                     .filter(Pass::Band, 1100, 0.9f)
                     .tremolo(0.25f, 0.5f),
                 2.2f},
                {hiss({.pass = Pass::Low, .hz = 160, .seconds = seconds, .fall = held}), 1.5f},
                {hiss({.hz = 620, .q = 12, .seconds = seconds, .fall = held}).tremolo(0.5f, 0.8f),
                 0.9f}})
        .loop(0.5f);
}

/// The hero: low, tired, close to the ear.
constexpr Speaker hero{.hz = 92, .breath = 0.16f, .tremble = 0.012f, .size = 1.06f};

/// A spoken line, filling exactly `seconds`, so that the cards keep time with it.
Sound line(std::string_view script, float seconds)
{
    Sound spoken = speak(script, hero).filter(Pass::High, 90).drive(1.4f).room(0.35f, 0.12f);
    // Speech that runs over is cut here and speech that falls short is filled up with silence. The
    // echo is already in, so its tail counts towards the length, and the fade comes last to smooth
    // a cut made in mid-sound.
    spoken.samples.resize(size_t(seconds * sampleRate));
    return spoken.fade(0.005f, 0.08f);
}

}  // namespace

void sounds::registerPrologue()
{
    // Each callback takes its own copy of hz, since the loop variable is gone once the loop moves
    // on.
    for (const int hz : {1700, 2050, 2400})
        add(fmt::format("Ses/Prolog/tik/{}", hz), [hz] { return latch(float(hz)); }, 0.5f);
    add("Ses/Prolog/uyariBip", warning, 0.6f);
    add("Ses/Prolog/kol", lever);
    add("Ses/Prolog/vinlama", machineWhine, 0.7f);
    add("Ses/Prolog/patlama", explosion);
    add("Ses/Prolog/glitch", glitch, 0.6f);
    add("Ses/Prolog/stinger", stinger);
    add("Ses/Prolog/gorunme", apparition);
    add("Ses/Prolog/ugultu", hellDrone, 0.7f);
    // line needs a script and a length, so a small lambda wraps each call into a builder without
    // arguments like the others.
    add("Ses/Prolog/vo/ZoofMirvane",
        [] { return line("@0.1 z 'u:1.8 f:1.3 @1.35 m 'ih r v 'a:1.5 n e:1.4 ih:0.7", 2.6f); });
    add("Ses/Prolog/vo/OrTheRightOne",
        [] { return line("@0.06 'o:1.3 r dh ax r 'a:1.1 ih t w 'uh n:1.4", 1.4f); });
    add("Ses/Prolog/vo/ItDoesNotMatter",
        [] { return line("@0.05 ih t d uh z n 'o t m 'ae t er:1.4", 1.2f); });
    add("Ses/Prolog/vo/Isinma",
        [] { return line("@0.06 'a:0.9 ih d b 'e t er w 'o:1.1 r m 'uh p ax b 'ih t", 1.6f); });
}
