// Chapter five's intro: the workshop again, late and tired, and the landing in hell.

#include "content/kit/instruments.h"
#include "content/sounds/songs.h"

namespace songs {

using namespace music;

namespace {

// The arguments to echo and pan only place a track in the mix; the notes come later, so both songs
// below can share pad, low, chime and heart with different patterns.
constexpr Track pluck{.instrument = pluckedString, .gain = 0.4f, .pan = 0.25f, .echo = 0.45f};
constexpr Track chime{.instrument = bell, .gain = 0.34f, .pan = -0.25f, .echo = 0.5f};
constexpr Track pad{.instrument = choirPad, .gain = 0.2f, .echo = 0.6f};
constexpr Track low{.instrument = growlBass, .gain = 0.3f};
constexpr Track tick{.instrument = closedHat, .gain = 0.2f, .pan = 0.35f};
constexpr Track heart{.instrument = kickDrum, .gain = 0.7f};
constexpr Track floorTom{.instrument = tomDrum, .gain = 0.62f, .pan = -0.15f};
constexpr Track strike{.instrument = anvil, .gain = 0.3f, .pan = 0.4f};
constexpr Track crash{.instrument = crashCymbal, .gain = 0.36f, .pan = 0.2f};
constexpr Track guitarLeft{.instrument = powerGuitar, .gain = 0.42f, .pan = -0.8f};
// Plays the same riff as guitarLeft at the same gain, on the other side and 0.014 late. The lag
// keeps the two from being one identical signal, which would be heard as a single guitar in the
// middle.
constexpr Track guitarRight{.instrument = powerGuitar, .gain = 0.42f, .pan = 0.8f, .late = 0.014f};
constexpr Track lead{.instrument = sawLead, .gain = 0.26f, .echo = 0.4f};

}  // namespace

// The figure, chords and sigh each fill 64 steps, four bars of 16, so they turn over together;
// pulse reaches that length through its four shifts.
Song lateShift()
{
    // The prologue's figure, slowed and thinned out: the same machine, a tired man.
    const Pattern figure = notes("A3:2 E4:2 C5:2 E4:2 B4:2 E4:2 A4:4") * 2 +
                           notes("F3:2 C4:2 A4:2 C4:2 G4:2 C4:2 F4:4") +
                           notes("E3:2 B3:2 G#4:2 B3:2 E4:4 .:4");
    const Pattern chords = notes("A2+E3+C4:32 | F2+C3+A3:16 | E2+B2+G#3:16");
    // One bar moved by semitones through four: A1, A1, F1, E1. These are the roots of chords, so a
    // change of harmony has to be made in both patterns.
    const Pattern pulse = notes("A1:4 .:12").over({0, 0, -4, -5});
    const Pattern sigh = notes(".:16 | E5:8 C5:8 | A4:16 | B4:8 G#4:8");

    Song song(76);
    song.section(4, {{pad, chords}, {low, pulse}, {pluck, figure}, {tick, beat("x... o...")}});
    song.section(4, {{pad, chords},
                     {low, pulse},
                     {pluck, figure},
                     {tick, beat("x.o.")},
                     {heart, beat("x... .... .... ....")},
                     {chime, sigh}});
    return song;
}

Song hellLanding()
{
    // E with its flat second and fifth: a slow fall, every strike left to ring.
    const Pattern riff = notes("E2:6 F2:2 E2:4 Bb1:4 | E2:6 G2:2 F2:4 E2:4");
    // Both strikes are tritones, six semitones wide; the second moves the pair up by one, in the
    // bar where choir goes from E to F.
    const Pattern toll = notes("E4+Bb4:16 | .:16 | F4+B4:16 | .:16");
    const Pattern choir = notes("E3+B3+G4:32 | F3+C4+Ab4:32");
    // Two bars of rest, so the line enters as choir changes to its F chord.
    const Pattern wail = notes(".:32 | B4:6 C5:2 Bb4:8 G4:8 F4:8");

    Song song(66);
    song.section(2, {{pad, choir},
                     {floorTom, notes("E2:8 E2:4 E2:4")},
                     {heart, beat("x... .... x... ....")},
                     {chime, toll},
                     {low, riff.transposed(-12)}});
    song.section(4, {{guitarLeft, riff},
                     {guitarRight, riff},
                     {low, riff.transposed(-12)},
                     {heart, beat("x... ..x. x... ....")},
                     {floorTom, beat(".... .... .... x.x.")},
                     {strike, beat(".... x... .... x...")},
                     {crash, beat("x... .... .... .... .... .... .... ....")},
                     {pad, choir},
                     {lead, wail}});
    return song;
}

}  // namespace songs
