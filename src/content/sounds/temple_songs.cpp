// The temple village's music: the lanes' song, and the torii corridor's hush.

#include "content/kit/instruments.h"
#include "content/sounds/songs.h"

namespace songs {

using namespace music;

namespace {

constexpr Track taiko{.instrument = tomDrum, .gain = 0.7f, .pan = -0.1f};
constexpr Track deepDrum{.instrument = kickDrum, .gain = 0.75f};
constexpr Track rim{.instrument = closedHat, .gain = 0.22f, .pan = 0.4f};
constexpr Track koto{.instrument = pluckedString, .gain = 0.42f, .pan = 0.3f, .echo = 0.35f};
constexpr Track flute{.instrument = reedLead, .gain = 0.32f, .pan = -0.15f, .echo = 0.45f};
constexpr Track temple{.instrument = bell, .gain = 0.4f, .pan = -0.3f, .echo = 0.5f};
constexpr Track voices{.instrument = choirPad, .gain = 0.18f, .echo = 0.6f};
constexpr Track low{.instrument = growlBass, .gain = 0.28f};
constexpr Track guitar{.instrument = powerGuitar, .gain = 0.3f, .pan = 0.7f};
// Plays the same riff as guitar from the other side, 0.014 late. At equal gain and opposite pans,
// two identical parts without that delay would add up to a single guitar in the middle.
constexpr Track guitarLate{.instrument = powerGuitar, .gain = 0.3f, .pan = -0.7f, .late = 0.014f};

}  // namespace

Song templeVillage()
{
    // D in the old five-note scale with its two half steps: D Eb G A Bb.
    const Pattern drums =
        notes("D2:4 .:2 D2:2 .:4 A2 A2 D2:2 | D2:4 .:2 D2:2 D2:2 A2 A2 D2 D2 A2:2");
    const Pattern kicks = beat("x... .... ..x. .... x... .... x.x. ....");
    // Bars hold sixteen steps, and a note without a number takes one. The first bar here is
    // 2+1+1+2+1+1+4+4 = 16; a bar that misses the sum pushes everything after it out of line with
    // the other parts.
    const Pattern strings =
        notes("D4:2 Eb4 G4 A4:2 G4 Eb4 D4:4 A3:4 | Bb3:2 D4 Eb4 G4:4 A4:2 Bb4 A4 "
              "G4:4");
    const Pattern drone = notes("D3+A3:32");
    const Pattern line = notes("A4:6 Bb4:2 A4:4 G4:4 | Eb4:8 D4:8 | G4:4 A4:4 Bb4:4 D5:4 |"
                               " Eb5:6 D5:2 A4:8");
    const Pattern bassLine = notes("D2:8 D2:4 Eb2:4 | G1:8 A1:8");
    // Counted in half steps, 7 and 5 below D2 are G1 and A1, the two roots in the second bar of
    // bassLine.
    const Pattern chug = notes("D2:2 D2 D2 D2:2 D2 D2 Eb2:2 D2 D2 D2:4").over({0, 0, -7, -5});
    const Pattern toll = notes("D5:16 | .:16 | A4:16 | .:16");

    Song song(96);
    song.section(
        4, {{temple, toll}, {voices, drone}, {koto, strings}, {taiko, drums}, {low, bassLine}});
    song.section(8, {{taiko, drums},
                     {deepDrum, kicks},
                     {koto, strings},
                     {low, bassLine},
                     {voices, drone},
                     {rim, beat("x.o. ..o. x.o. .oo.")}});
    song.section(8, {{taiko, drums},
                     {deepDrum, kicks},
                     {flute, line},
                     {koto, strings.transposed(12)},
                     {low, bassLine},
                     {temple, toll}});
    // The bass line rests here while the guitars hold the low register around D2 and below, and
    // the flute goes up an octave, well clear of them.
    song.section(8, {{taiko, drums},
                     {deepDrum, beat("x..x ..x. x..x x.x.")},
                     {guitar, chug},
                     {guitarLate, chug},
                     {flute, line.transposed(12)},
                     {voices, drone}});
    return song;
}

Song toriiCorridor()
{
    // The parts agree on 64 steps: toll has four bars of 16, drone and breath two halves of 32,
    // and heart is 32 long. The last stroke, Eb5, falls on step 56, just where the flute's closing
    // rest begins.
    const Pattern toll = notes("D5:16 | .:16 | A4:16 | .:8 Eb5:8");
    const Pattern drone = notes("D3+A3+D4:32 | Eb3+G3+D4:32");
    const Pattern heart = beat("x... .... .... .... o... .... .... ....");
    const Pattern breath = notes(".:8 A4:8 G4:8 Eb4:8 | D4:24 .:8");

    Song song(60);
    song.section(4, {{temple, toll}, {voices, drone}, {deepDrum, heart}, {flute, breath}});
    return song;
}

}  // namespace songs
