// The diner's opening: a meal, a craft that crashes outside, the keepers of time and their chain.

#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// The craft's engine as it comes: two detuned saws beating under a whine. It loops, and is
/// raised and bent by the script.
Sound hum()
{
    constexpr float seconds = 3;
    return mix({{tone({.wave = Wave::Saw, .hz = 110, .seconds = seconds, .fall = held})
                     .add(tone({.wave = Wave::Saw, .hz = 113.5f, .seconds = seconds, .fall = held}))
                     .filter(Pass::Low, 900, 1.4f)},
                {tone({.wave = Wave::Triangle, .hz = 880, .seconds = seconds, .fall = held})
                     .tremolo(9, 0.7f),
                 0.25f},
                {tone({.wave = Wave::Sine, .hz = 55, .seconds = seconds, .fall = held}), 0.6f},
                {hiss({.hz = 1800, .q = 3, .seconds = seconds, .fall = held}).tremolo(3, 0.5f),
                 0.2f}})
        .loop(0.4f);
}

Sound explosion()
{
    return mix({{crack(1500)},
                {blast(5000, 1.3f)},
                {thump(44, 0.9f), 0.8f},
                {crunch(900, 1.1f), 0.3f, 0.12f}})
        .drive(4)
        .room(1.1f, 0.3f);
}

/// Felt more than heard: a long low roar with a sub-bass drop.
Sound deepExplosion()
{
    return mix({{thump(30, 2.2f)},
                {blast(1400, 2.4f), 0.8f},
                {crunch(400, 1.6f), 0.4f, 0.2f},
                {crack(600), 0.5f}})
        .filter(Pass::Low, 2500)
        .drive(3)
        .room(1.8f, 0.35f);
}

/// A pane bursting: a sharp crack, then shards ringing and tinkling down.
Sound glass()
{
    Sound shards;
    for (const float hz : {3100.0f, 4200.0f, 5300.0f, 6100.0f, 7400.0f})
        shards.add(chime(hz, 0.5f), 0.25f, (hz - 3000) / 16000);
    return mix({{crack(5000)},
                {hiss({.hz = 6000, .q = 1.5f, .seconds = 0.9f, .grains = 70}), 0.6f, 0.03f},
                {shards, 0.7f, 0.02f}})
        .room(0.7f, 0.25f);
}

/// The keepers stepping out of time: a rising shimmer that folds in on itself.
Sound teleport()
{
    return mix({{tone({.wave = Wave::Sine,
                       .hz = {220, 1760},
                       .seconds = 0.6f,
                       .attack = 0.05f,
                       .fall = 2})
                     .tremolo(24, 0.6f)},
                {hiss({.hz = {800, 6000}, .q = 4, .seconds = 0.6f, .attack = 0.1f}), 0.5f},
                {chime(1320, 0.9f), 0.4f, 0.45f},
                {thump(70, 0.3f), 0.6f, 0.5f}})
        .room(1, 0.35f);
}

/// A struck chord of fourths in cyan brass, for lines and cards.
Sound stinger()
{
    Sound chord;
    for (const float note : {45.0f, 50.0f, 55.0f, 62.0f, 69.0f})
        chord.add(tone({.wave = Wave::Saw,
                        .hz = synth::noteHz(note),
                        .seconds = 1.6f,
                        .fall = 4,
                        .vibrato = 0.004f,
                        .vibratoHz = 5}));
    return mix({{swept(chord, Pass::Low, {5000, 900}, 1).drive(1.8f)},
                {clang(880, 1.2f), 0.35f},
                {thump(48, 0.7f), 0.7f}})
        .room(1.3f, 0.3f);
}

Sound bite()
{
    return mix({{hiss({.hz = 2400, .q = 2, .seconds = 0.05f}), 0.8f},
                {crunch(1600, 0.12f), 0.7f, 0.02f},
                {splat(0.18f), 0.5f, 0.05f},
                {thump(140, 0.08f), 0.3f}})
        .room(0.15f, 0.08f);
}

/// A fry snapping: brittle, short.
Sound crunchy()
{
    return mix({{crunch(3200, 0.1f)},
                {crack(4200), 0.6f},
                {hiss({.hz = 5000, .seconds = 0.08f, .grains = 120}), 0.4f, 0.01f}})
        .room(0.1f, 0.06f);
}

/// A sip through a straw: a gurgle of bubbles and a swallow.
Sound sip()
{
    return mix({{hiss({.pass = Pass::Band,
                       .hz = {500, 900},
                       .q = 6,
                       .seconds = 0.35f,
                       .attack = 0.03f,
                       .fall = 2,
                       .grains = 40}),
                 0.8f},
                {tone({.wave = Wave::Sine, .hz = {320, 180}, .seconds = 0.12f}), 0.4f, 0.32f},
                {thump(90, 0.1f), 0.4f, 0.34f}})
        .room(0.15f, 0.06f);
}

/// A hook driven into flesh through cloth: a wet punch with a metal bite.
Sound stab()
{
    return mix({{crack(1800), 0.8f},
                {splat(0.3f), 0.9f, 0.01f},
                {thump(70, 0.35f)},
                {clang(620, 0.4f), 0.3f, 0.01f}})
        .drive(2)
        .room(0.4f, 0.15f);
}

/// Links running through a hand: a rattle of small clanks over a scrape.
Sound chain()
{
    Sound links;
    for (int i = 0; i < 9; ++i)
        links.add(clang(900 + 170.0f * float(i % 4), 0.12f), 0.35f, 0.035f * float(i));
    return mix({{links}, {scrape({1400, 2200}, 0.35f), 0.4f}, {latch(2600), 0.5f, 0.32f}})
        .room(0.35f, 0.15f);
}

/// The hatch: a hiss of seals, a heavy hinge, a clunk as it lands open.
Sound lid()
{
    return mix({{hiss({.hz = {3000, 1200}, .q = 1.2f, .seconds = 0.5f, .attack = 0.02f}), 0.6f},
                {scrape({240, 160}, 0.7f), 0.5f, 0.1f},
                {clang(300, 0.6f), 0.6f, 0.78f},
                {thump(60, 0.4f), 0.9f, 0.8f}})
        .room(0.6f, 0.2f);
}

}  // namespace

void sounds::registerDiner()
{
    add("Ses/Level6/ugultu", hum, 0.7f);
    add("Ses/Level6/patlama", explosion);
    add("Ses/Level6/derinPatlama", deepExplosion);
    add("Ses/Level6/cam", glass, 0.8f);
    add("Ses/Level6/isinlanma", teleport, 0.8f);
    add("Ses/Level6/stinger", stinger);
    add("Ses/Level6/isirma", bite, 0.6f);
    add("Ses/Level6/citir", crunchy, 0.55f);
    add("Ses/Level6/yudum", sip, 0.55f);
    add("Ses/Level6/saplanma", stab);
    add("Ses/Level6/zincir", chain, 0.8f);
    add("Ses/Level6/kapak", lid, 0.8f);
}
