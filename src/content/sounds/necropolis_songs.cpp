// The necropolis's music: a funeral bell and a choir over a limping drum in C minor, then the
// band comes in with the dead.

#include "content/kit/instruments.h"
#include "content/sounds/songs.h"

namespace songs {

using namespace music;

namespace {

constexpr Track kick{.instrument = kickDrum, .gain = 0.75f};
constexpr Track snare{.instrument = snareDrum, .gain = 0.45f, .pan = 0.1f};
constexpr Track toms{.instrument = tomDrum, .gain = 0.55f, .pan = -0.2f};
constexpr Track hat{.instrument = closedHat, .gain = 0.18f, .pan = 0.4f};
constexpr Track funeral{.instrument = bell, .gain = 0.42f, .pan = -0.3f, .echo = 0.55f};
constexpr Track choir{.instrument = choirPad, .gain = 0.22f, .echo = 0.6f};
constexpr Track bass{.instrument = growlBass, .gain = 0.3f};
constexpr Track harp{.instrument = pluckedString, .gain = 0.36f, .pan = 0.35f, .echo = 0.4f};
constexpr Track lead{.instrument = sawLead, .gain = 0.24f, .pan = -0.1f, .echo = 0.35f};
constexpr Track guitar{.instrument = powerGuitar, .gain = 0.3f, .pan = 0.7f};
constexpr Track guitarLate{.instrument = powerGuitar, .gain = 0.3f, .pan = -0.7f, .late = 0.014f};

}  // namespace

// The patterns are 16, 32 or 64 steps long, one, two or four bars, so each fits a whole number of
// times into sections of 4 and 8 bars. A pattern of another length would drift against the rest.
Song necropolis()
{
    // C minor with its flattened second for the dread: C Db Eb F G Ab Bb.
    const Pattern toll = notes("C5:16 | .:16 | G4:16 | .:8 Db5:8");
    const Pattern drone = notes("C3+G3:32 | Ab2+Eb3:16 G2+D3:16");
    // Two bars that differ in their third stroke: steps 0, 6 and 12 in the first, then 0, 6 and 10
    // in the second, two steps early.
    const Pattern limp = beat("x... ..x. .... x... x... ..x. ..x. ....");
    const Pattern backbeat = beat(".... x... .... x... .... x... .... x.x.");
    // The closing B3 lies outside the scale above: over the bass's G1 it is the leading note,
    // pulling back to the C4 that opens the pattern.
    const Pattern arpeggio =
        notes("C4:2 Eb4:2 G4:2 C5:2 G4:2 Eb4:2 C4:2 G3:2 | Ab3:2 C4:2 Eb4:2 Ab4:2 Eb4:2 C4:2 "
              "G3:2 B3:2");
    const Pattern bassLine = notes("C2:8 C2:4 Db2:4 | Ab1:8 G1:8");
    const Pattern melody =
        notes("G4:6 Ab4:2 G4:4 Eb4:4 | F4:6 Eb4:2 Db4:8 | C4:4 Eb4:4 G4:4 C5:4 | Db5:6 C5:2 "
              "G4:8");
    // A note without a length lasts one step, so the cell fills 16. It shifts whole, with roots C,
    // C, Ab and G, and its Db2 goes along, becoming A1 over Ab1 in the third bar.
    const Pattern chug = notes("C2:2 C2 C2 C2:2 C2 C2 Db2:2 C2 C2 C2:4").over({0, 0, -4, -5});
    const Pattern fills = notes(".:12 G2 F2 Eb2 C2 | .:16");

    Song song(84);
    song.section(4, {{funeral, toll}, {choir, drone}, {kick, limp}, {bass, bassLine}});
    song.section(8, {{kick, limp},
                     {snare, backbeat},
                     {harp, arpeggio},
                     {bass, bassLine},
                     {choir, drone},
                     {hat, beat("x.x. x.x. x.x. x.xx")}});
    song.section(8, {{kick, limp},
                     {snare, backbeat},
                     {lead, melody},
                     {harp, arpeggio},
                     {bass, bassLine},
                     {funeral, toll}});
    // bassLine stays out here: the guitars take the low end, and their roots change with drone's,
    // C for two bars, then Ab and G.
    song.section(8, {{kick, beat("x..x ..x. x..x x.x.")},
                     {snare, backbeat},
                     {toms, fills},
                     {guitar, chug},
                     {guitarLate, chug},
                     {lead, melody.transposed(12)},
                     {choir, drone}});
    return song;
}

}  // namespace songs
