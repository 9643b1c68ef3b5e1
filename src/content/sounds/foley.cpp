/*
 * Shapes filtered noise and swept tones into the layers that the recipes mix. Pitches and times
 * inside a layer are mostly fractions of its arguments, so it keeps its character at any size.
 */
#include "content/sounds/foley.h"

namespace sfx {

Sound crack(float hz)
{
    return hiss({.pass = Pass::High, .hz = hz, .seconds = 0.03f});
}

// The sweep starts at 3.5 times `hz`, so `thump(44, 0.55f)` falls from 154 to 44 hertz.
Sound thump(float hz, float seconds)
{
    // Driven, for the overtones that let a phone's speaker suggest it.
    return tone({.hz = {3.5f * hz, hz, 0.22f * seconds}, .seconds = seconds}).drive(2);
}

Sound blast(float hz, float seconds)
{
    return hiss({.pass = Pass::Low, .hz = {hz, hz / 12}, .q = 1, .seconds = seconds, .fall = 5});
}

Sound whoosh(Sweep hz, float seconds)
{
    return hiss({.hz = hz, .q = 2, .seconds = seconds, .attack = 0.45f * seconds, .fall = 4});
}

// Levelled at the end because three layers starting together would otherwise peak well off 1.
Sound latch(float hz)
{
    return mix({{hiss({.hz = 1.8f * hz, .q = 1.2f, .seconds = 0.035f})},
                {clang(hz, 0.08f), 0.55f},
                {tone({.hz = {0.3f * hz, 0.15f * hz}, .seconds = 0.05f}), 0.5f}})
        .normalise();
}

Sound scrape(Sweep hz, float seconds)
{
    return hiss({.hz = hz,
                 .q = 4,
                 .seconds = seconds,
                 .attack = 0.3f * seconds,
                 .fall = 1.5f,
                 .grains = 700});
}

// The two noises sweep in opposite directions, and the rising one stops at 60% of the length.
Sound splat(float seconds)
{
    return mix({{hiss({.hz = {2400, 380}, .q = 3, .seconds = seconds, .fall = 4, .grains = 260})},
                {hiss({.hz = {500, 1300}, .q = 6, .seconds = 0.6f * seconds}), 0.6f}})
        .drive(2);
}

Sound crunch(float hz, float seconds)
{
    return hiss({.hz = {hz, 0.6f * hz}, .q = 1.8f, .seconds = seconds, .fall = 3.5f, .grains = 70})
        .drive(2);
}

// The filter follows the drive, so it also clears lows that the distortion adds.
Sound arc(Sweep hz, float seconds)
{
    const Sound buzz = tone({.wave = Wave::Saw,
                             .hz = hz,
                             .seconds = seconds,
                             .fall = 4,
                             .vibrato = 0.35f,
                             .vibratoHz = 73});
    return mix({{buzz},
                {hiss({.pass = Pass::High,
                       .hz = 2800,
                       .seconds = seconds,
                       .fall = 3,
                       .grains = 160}),
                 1.2f}})
        .drive(3)
        .filter(Pass::High, 250)
        .normalise();
}

}  // namespace sfx
