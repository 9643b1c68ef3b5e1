// The city's music: a clock's tick and a bell that tolls the wrong hour over a nervous pulse in
// A minor, then drums, a bass that walks down and the guitars, as the keepers fill the streets.

#include "content/kit/instruments.h"
#include "content/sounds/songs.h"

namespace songs {

using namespace music;

namespace {

constexpr Track kick{.instrument = kickDrum, .gain = 0.72f};
constexpr Track snare{.instrument = snareDrum, .gain = 0.42f, .pan = 0.12f};
constexpr Track tick{.instrument = closedHat, .gain = 0.2f, .pan = -0.45f, .echo = 0.3f};
constexpr Track hat{.instrument = openHat, .gain = 0.12f, .pan = 0.45f};
constexpr Track toll{.instrument = bell, .gain = 0.36f, .pan = 0.3f, .echo = 0.5f};
constexpr Track pad{.instrument = choirPad, .gain = 0.2f, .echo = 0.5f};
constexpr Track bass{.instrument = growlBass, .gain = 0.32f};
constexpr Track pulse{.instrument = pluckedString, .gain = 0.3f, .pan = -0.3f, .echo = 0.45f};
constexpr Track lead{.instrument = sawLead, .gain = 0.22f, .pan = 0.1f, .echo = 0.35f};
constexpr Track guitar{.instrument = powerGuitar, .gain = 0.28f, .pan = 0.65f};
constexpr Track guitarLate{.instrument = powerGuitar, .gain = 0.28f, .pan = -0.65f, .late = 0.013f};

}  // namespace

Song cityUnderCourt()
{
    // A minor over F, G and E: the E major chord's G sharp is the clock that will not stop.
    const Pattern clock = beat("x.o. x.o. x.o. x.o.");
    const Pattern bellToll = notes("E5:8 .:8 | .:16 | C5:8 .:8 | B4:8 G#4:8");
    const Pattern chords = notes("A3+C4+E4:16 | F3+A3+C4:16 | G3+B3+D4:16 | E3+G#3+B3:16");
    const Pattern arpeggio = notes("A3:2 E4:2 A4:2 C5:2 B4:2 A4:2 E4:2 C4:2 | F3:2 C4:2 F4:2 A4:2 "
                                   "G4:2 F4:2 C4:2 A3:2 | G3:2 D4:2 G4:2 B4:2 A4:2 G4:2 D4:2 B3:2 "
                                   "| E3:2 B3:2 E4:2 G#4:2 B4:2 G#4:2 E4:2 B3:2");
    const Pattern bassLine = notes("A1:6 A1:2 A2:4 G2:4 | F1:6 F1:2 F2:4 E2:4 | G1:6 G1:2 G2:4 "
                                   "A2:4 | E1:6 E1:2 E2:4 G#1:4");
    const Pattern drive = beat("x..x ..x. x... x.x.");
    const Pattern backbeat = beat(".... x... .... x..x");
    const Pattern melody = notes("E5:6 D5:2 C5:4 B4:4 | A4:6 C5:2 F5:8 | D5:6 C5:2 B4:4 G4:4 | "
                                 "G#4:6 B4:2 E5:8");
    const Pattern chug = notes("A1:2 A1 A1 A1:2 A1 A1 A1:2 C2:2 A1:2 G1:2").over({0, -4, -2, -5});

    Song song(104);
    song.section(4, {{tick, clock}, {toll, bellToll}, {pad, chords}, {bass, bassLine}});
    song.section(8, {{tick, clock},
                     {kick, drive},
                     {snare, backbeat},
                     {pulse, arpeggio},
                     {bass, bassLine},
                     {pad, chords}});
    song.section(8, {{kick, drive},
                     {snare, backbeat},
                     {hat, beat("..x. ..x. ..x. ..x.")},
                     {lead, melody},
                     {pulse, arpeggio},
                     {bass, bassLine},
                     {toll, bellToll}});
    song.section(8, {{kick, beat("x.xx ..x. x.x. x.xx")},
                     {snare, backbeat},
                     {tick, clock},
                     {guitar, chug},
                     {guitarLate, chug},
                     {lead, melody.transposed(12)},
                     {pad, chords}});
    return song;
}

}  // namespace songs
